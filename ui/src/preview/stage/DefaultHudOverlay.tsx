import type { HudSettings } from "../../stores/gameSettings/sections";
import { clamp, stageHudLook } from "../hudMetrics";
import { HUD_SAMPLE, KILL_FEED, LOADOUT_CHIPS } from "../hudTexts";
import { HUD_TEXT, layer, square } from "./hudStyles";

const FALLBACK_COLOR = "#f4f6f8";
const TEAM_LEFT = "#80b4e6";
const TEAM_RIGHT = "#e3bd4b";
const TEAMMATES: readonly [number, number][] = [
  [30, 35],
  [64, 39],
  [43, 67],
  [72, 62],
];
const KILL_FEED_COLORS = ["#eef3f5", "#eef3f5", "#e7c756"];

const dot = (size: number, color: string, [x, y]: readonly [number, number]) => ({
  position: "absolute" as const,
  left: `${x}%`,
  top: `${y}%`,
  width: size,
  height: size,
  marginLeft: -size / 2,
  marginTop: -size / 2,
  borderRadius: "50%",
  background: color,
});

/** The stage's default HUD look: round radar, score bar, kill feed, health and ammunition. */
export function DefaultHudOverlay({ hud }: { hud?: HudSettings }) {
  const look = stageHudLook(hud, FALLBACK_COLOR);
  const { color: c, scale: s, compact } = look;
  const radar = 116 * s * clamp(look.radar, 0.72, 1.55);

  return (
    <div data-hud="default" style={layer}>
      <div data-hud="radar" style={{ position: "absolute", left: 18, top: 18, width: radar }}>
        <div
          style={{
            position: "relative",
            width: radar,
            height: radar,
            borderRadius: "50%",
            background: "rgba(6, 10, 10, " + (0.36 + 0.26 * look.background) + ")",
            border: "1px solid rgba(255,255,255,0.16)",
          }}
        >
          <div style={{ position: "absolute", inset: 7, borderRadius: "50%", overflow: "hidden", background: "rgba(0,0,0,0.32)" }}>
            <div style={{ position: "absolute", left: "18%", top: "22%", width: "46%", height: "30%", background: "rgba(210,225,210,0.16)", transform: "rotate(-12deg)" }} />
            <div style={{ position: "absolute", left: "44%", top: "40%", width: "34%", height: "38%", background: "rgba(210,225,210,0.12)" }} />
            <div style={{ position: "absolute", left: "50%", top: 0, bottom: 0, width: 1, background: "rgba(255,255,255,0.1)" }} />
            <div style={{ position: "absolute", top: "50%", left: 0, right: 0, height: 1, background: "rgba(255,255,255,0.1)" }} />
          </div>
          {TEAMMATES.map((at) => (
            <span key={at.join()} style={dot(5, "#72e06d", at)} />
          ))}
          <span style={dot(7, "#e34c45", [23, 58])} />
          <span
            data-hud="player"
            style={{
              position: "absolute",
              left: "50%",
              top: "50%",
              transform: "translate(-50%, -60%)",
              borderLeft: "5px solid transparent",
              borderRight: "5px solid transparent",
              borderBottom: `10px solid ${c}`,
            }}
          />
        </div>
        {look.showBomb && (
          <div data-hud="bomb" style={{ width: "78%", height: 5, margin: "7px auto 0", background: "rgba(0,0,0,0.55)" }}>
            <div style={{ width: "58%", height: "100%", background: "#d84335" }} />
          </div>
        )}
      </div>

      <div
        data-hud="top-bar"
        style={{
          position: "absolute",
          top: 0,
          left: "50%",
          transform: "translateX(-50%)",
          height: 27,
          padding: "0 8px",
          display: "flex",
          alignItems: "center",
          gap: 5,
          background: "rgba(0,0,0,0.44)",
          ...HUD_TEXT,
        }}
      >
        {[0, 1, 2, 3, 4].map((n) => (
          <span key={`l${n}`} style={square(13, TEAM_LEFT, n === 4 ? 0.34 : 1)} />
        ))}
        <span style={{ color: TEAM_LEFT, fontSize: 14, marginLeft: 4 }}>{HUD_SAMPLE.scoreLeft}</span>
        <span style={{ color: c, fontSize: 14, margin: "0 6px" }}>{HUD_SAMPLE.time}</span>
        <span style={{ color: TEAM_RIGHT, fontSize: 14, marginRight: 4 }}>{HUD_SAMPLE.scoreRight}</span>
        {[0, 1, 2, 3, 4].map((n) => (
          <span key={`r${n}`} style={square(13, TEAM_RIGHT, n >= 3 ? 0.34 : 1)} />
        ))}
      </div>

      <div
        data-hud="kill-feed"
        style={{ position: "absolute", right: 18, top: 38, display: "flex", flexDirection: "column", alignItems: "flex-end", gap: 3 }}
      >
        {KILL_FEED.map((row, n) => (
          <span key={row} style={{ ...HUD_TEXT, fontSize: 11, color: KILL_FEED_COLORS[n], background: "rgba(0,0,0,0.28)", padding: "2px 6px" }}>
            {row}
          </span>
        ))}
      </div>

      <div
        data-hud="health"
        style={{ position: "absolute", left: 22, bottom: 18, transform: `scale(${s})`, transformOrigin: "bottom left", ...HUD_TEXT }}
      >
        <div style={{ fontSize: 13, color: "#66e66b", marginBottom: 4 }}>{HUD_SAMPLE.money}</div>
        <div style={{ display: "flex", alignItems: "baseline", gap: 8 }}>
          <span style={{ fontSize: compact ? 27 : 36, color: c }}>{HUD_SAMPLE.health}</span>
          {!compact && <span style={{ fontSize: 12, color: c, opacity: 0.74 }}>{HUD_SAMPLE.armor}</span>}
        </div>
      </div>

      <div
        data-hud="ammo"
        style={{
          position: "absolute",
          right: 22,
          bottom: 19,
          transform: `scale(${s})`,
          transformOrigin: "bottom right",
          display: "flex",
          flexDirection: "column",
          alignItems: "flex-end",
          gap: 6,
          ...HUD_TEXT,
        }}
      >
        {look.showLoadout && (
          <div data-hud="loadout" style={{ display: "flex", gap: 4 }}>
            {LOADOUT_CHIPS.map((chip) => (
              <span key={chip} style={{ fontSize: 8, color: c, background: "rgba(0,0,0,0.32)", padding: "2px 5px" }}>
                {chip}
              </span>
            ))}
          </div>
        )}
        <div style={{ display: "flex", alignItems: "baseline", gap: 6, color: c }}>
          <span style={{ fontSize: compact ? 28 : 37 }}>{HUD_SAMPLE.ammo}</span>
          <span style={{ fontSize: 17, opacity: 0.42 }}>{HUD_SAMPLE.ammoSeparator}</span>
          <span style={{ fontSize: compact ? 14 : 18, opacity: 0.76 }}>{HUD_SAMPLE.reserve}</span>
        </div>
      </div>

      {look.showTargetId && (
        <div
          data-hud="target-id"
          style={{ position: "absolute", left: "50%", top: "47%", transform: "translate(-50%, -50%)", ...HUD_TEXT, fontSize: 12, color: c }}
        >
          {HUD_SAMPLE.targetId}
        </div>
      )}
    </div>
  );
}
