// The sample round both preview HUDs show.

export const HUD_FONT = "Arial, Helvetica, sans-serif";

/** Two kills by the player's side, then one by the enemy. */
export const KILL_FEED = ["YOU  AK-47  enemy", "mate  M4A1-S  enemy", "enemy  AWP  mate"] as const;
export const LOADOUT_CHIPS = ["AK", "USP", "KNF", "HE"] as const;

export const HUD_SAMPLE = {
  money: "$9900",
  health: "100",
  armor: "+ 100",
  ammo: "30",
  ammoSeparator: "|",
  reserve: "90",
  targetId: "ENEMY 87%",
  scoreLeft: "3",
  time: "1:37",
  scoreRight: "7",
} as const;
