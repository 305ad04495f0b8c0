import type { HudSettings } from "../../stores/gameSettings/sections";
import { clamp, stageHudLook } from "../hudMetrics";
import { HUD_TEXT, layer } from "./hudStyles";

const FALLBACK_COLOR = "#55a2ff";
const NETWORK_COLUMNS = [
  ["Ping", "0%"],
  ["Missed", "0.0%"],
  ["Loss", "0.0%"],
  ["Jitter", "0.0%"],
] as const;
const NETWORK_ROW = ["Jitter", "20 ms"] as const;
const TEXTS = {
  time: "0:03",
  scoreLeft: "0",
  scoreRight: "0",
  joined: "Player joined",
  money: "$1000",
  armor: "100",
  health: "100",
  ammo: "20",
  reserve: "3",
  badge: "CS",
  target: "+ enemy",
} as const;
const SLOTS = [
  { label: "1", width: 24, opacity: 0.72 },
  { label: "2", width: 32, opacity: 1 },
  { label: "3", width: 24, opacity: 0.72 },
];

/** The stage's second HUD look, after the game's own: small radar, network panel and a bottom strip. */
export function Cs2HudOverlay({ hud }: { hud?: HudSettings }) {
  const look = stageHudLook(hud, FALLBACK_COLOR);
  const { color: c, scale: s, compact } = look;
  const radar = 72 * s * clamp(look.radar, 0.72, 1.45);
  const text = { ...HUD_TEXT, color: c };
  const scaled = (origin: string) => ({ transform: `scale(${s})`, transformOrigin: origin });

  return (
    <div data-hud="cs2" style={layer}>
      <div
        data-hud="radar"
        style={{
          position: "absolute",
          left: 8,
          top: 8,
          width: radar,
          height: radar,
          borderRadius: "50%",
          border: `1px solid ${c}9c`,
          background: "rgba(28, 28, 28, " + (0.54 + 0.18 * look.background) + ")",
          boxShadow: `0 0 14px ${c}55`,
          overflow: "hidden",
        }}
      >
        <div style={{ position: "absolute", inset: "30%", borderRadius: "50%", background: "rgba(230,235,230,0.22)", filter: "blur(6px)" }} />
        <div style={{ position: "absolute", left: "10%", right: "10%", top: "55%", height: 2, background: "rgba(230,235,230,0.2)", transform: "rotate(24deg)" }} />
        <div style={{ position: "absolute", left: "10%", right: "10%", top: "45%", height: 2, background: "rgba(230,235,230,0.2)", transform: "rotate(-38deg)" }} />
        <span
          data-hud="player"
          style={{
            position: "absolute",
            left: "50%",
            top: "50%",
            transform: "translate(-50%, -60%)",
            borderLeft: "4px solid transparent",
            borderRight: "4px solid transparent",
            borderBottom: `8px solid ${c}`,
          }}
        />
        <span style={{ position: "absolute", left: "51%", top: "60%", width: 4, height: 4, margin: -2, borderRadius: "50%", background: c, boxShadow: `0 0 6px ${c}` }} />
        {look.showBomb && (
          <span data-hud="bomb" style={{ position: "absolute", left: "48%", top: "57%", width: 5, height: 5, margin: -2.5, borderRadius: "50%", background: c }} />
        )}
      </div>

      <div
        data-hud="top-bar"
        style={{ position: "absolute", top: 0, left: "50%", transform: "translateX(-50%)", height: 34, padding: "0 10px", display: "flex", alignItems: "center", gap: 8, background: "rgba(0,0,0,0.22)" }}
      >
        <div style={{ display: "flex", flexDirection: "column", alignItems: "center", gap: 2 }}>
          <span style={{ ...text, fontSize: 18 }}>{TEXTS.time}</span>
          <span style={{ display: "flex", gap: 10 }}>
            <span style={{ ...text, fontSize: 13, opacity: 0.78 }}>{TEXTS.scoreLeft}</span>
            <span style={{ ...text, fontSize: 13, opacity: 0.58 }}>{TEXTS.scoreRight}</span>
          </span>
        </div>
        <span style={{ width: 24, height: 30, border: `1px solid ${c}`, flex: "none" }} />
      </div>

      <div data-hud="network" style={{ position: "absolute", right: 8, top: 8, width: 164, ...text, fontSize: 8 }}>
        <div style={{ display: "flex", justifyContent: "space-between" }}>
          {NETWORK_COLUMNS.map(([label, value]) => (
            <span key={label} style={{ display: "flex", flexDirection: "column", gap: 2 }}>
              <span>{label}</span>
              <span>{value}</span>
            </span>
          ))}
        </div>
        {[0, 1].map((row) => (
          <div key={row} style={{ display: "flex", alignItems: "center", gap: 4, marginTop: 4 }}>
            <span>{NETWORK_ROW[0]}</span>
            <span style={{ flex: 1, height: 14, background: `${c}33` }} />
            <span>{NETWORK_ROW[1]}</span>
          </div>
        ))}
      </div>

      <div data-hud="money" style={{ position: "absolute", left: 10, bottom: 8, ...scaled("bottom left") }}>
        <div style={{ ...HUD_TEXT, fontSize: 10, opacity: 0.72 }}>{TEXTS.joined}</div>
        <div style={{ ...HUD_TEXT, fontSize: 16 }}>{TEXTS.money}</div>
      </div>

      {/* Health, the badge and ammunition side by side in one centred strip: never on top of each other. */}
      <div
        data-hud="bottom-strip"
        style={{ position: "absolute", left: "50%", bottom: 4, transform: `translateX(-50%) scale(${s})`, transformOrigin: "bottom center", display: "flex", alignItems: "flex-end", gap: 14 }}
      >
        <div data-hud="health" style={{ display: "flex", alignItems: "center", gap: 6, paddingBottom: 4 }}>
          <span style={{ ...text, width: 18, height: 18, borderRadius: "50%", border: `1px solid ${c}`, fontSize: 7, display: "flex", alignItems: "center", justifyContent: "center" }}>
            {TEXTS.armor}
          </span>
          <span style={{ ...text, fontSize: compact ? 24 : 30 }}>{TEXTS.health}</span>
        </div>
        <div data-hud="badge">
          <span style={{ ...HUD_TEXT, width: 34, height: 34, borderRadius: "50%", border: `2px solid ${c}`, fontSize: 11, display: "flex", alignItems: "center", justifyContent: "center" }}>
            {TEXTS.badge}
          </span>
        </div>
        <div data-hud="ammo" style={{ display: "flex", alignItems: "baseline", gap: 4, paddingBottom: 4 }}>
          <span style={{ ...text, fontSize: compact ? 23 : 30 }}>{TEXTS.ammo}</span>
          <span style={{ ...text, fontSize: 15, opacity: 0.6 }}>{TEXTS.reserve}</span>
        </div>
      </div>

      {look.showLoadout && (
        <div data-hud="loadout" style={{ position: "absolute", right: 8, bottom: 28, display: "flex", flexDirection: "column", alignItems: "flex-end", gap: 3, ...scaled("bottom right") }}>
          {SLOTS.map((slot) => (
            <div key={slot.label} style={{ display: "flex", alignItems: "center", gap: 4 }}>
              <span style={{ ...text, fontSize: 8 }}>{slot.label}</span>
              <span style={{ width: slot.width, height: 7, background: c, opacity: slot.opacity }} />
            </div>
          ))}
        </div>
      )}

      {look.showTargetId && (
        <div
          data-hud="target-id"
          style={{ position: "absolute", left: "50%", top: "47%", transform: "translate(-50%, -50%)", ...text, fontSize: 8, opacity: 0.7 }}
        >
          {TEXTS.target}
        </div>
      )}
    </div>
  );
}
