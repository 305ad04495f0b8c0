import type { HudSettings } from "../stores/gameSettings/sections";
import { hudColorEntry } from "./colors";
import { hudFont } from "./hudFont";
import { HUD_SAMPLE, KILL_FEED, LOADOUT_CHIPS } from "./hudTexts";
import { clamp, hudFactors } from "./hudMetrics";

const TEAMMATES: readonly [number, number][] = [
  [-0.42, -0.2],
  [0.35, -0.1],
  [-0.15, 0.45],
  [0.42, 0.35],
];
const LEFT_SQUARES = [-82, -63, -44, -25, -6];
const RIGHT_SQUARES = [0, 1, 2, 3, 4].map((n) => 20 + 19 * n);
const KILL_FEED_COLORS = ["#e5e8ea", "#e5e8ea", "#f2d05b"];
const FAINT_WHITE = "rgba(255,255,255,0.22)";

interface VectorHudProps {
  hud: HudSettings;
  width: number;
  height: number;
  /** Unique per drawing, so several previews can share a page. */
  idPrefix: string;
}

/** The game's HUD drawn as vectors around the crosshair: radar, top bar, kill feed, health and ammunition. */
export function VectorHud({ hud, width: W, height: H, idPrefix }: VectorHudProps) {
  const c = hudColorEntry(hud.color).swatch;
  const { scale: a, radar: q, background: o, compact } = hudFactors(hud);
  const h = H - 18;
  const m = W - 20;
  const shadowId = `${idPrefix}-hud-shadow`;
  const clipId = `${idPrefix}-radar-${Math.round(W)}-${Math.round(H)}`;
  const text = { fontFamily: hudFont(), fontWeight: 700, filter: `url(#${shadowId})` } as const;

  const l = 52 * a * clamp(q, 0.72, 1.55);
  const rx = 14 + l;
  const ry = 14 + l;
  const dotRadius = 3.4 * a * clamp(hud.radarIconScaleMin, 0.4, 1);
  const top = W / 2;

  return (
    <g data-layer="hud">
      <defs>
        <filter id={shadowId} x="-20%" y="-40%" width="140%" height="180%">
          <feDropShadow dx={0} dy={1.1} stdDeviation={1.1} floodColor="black" floodOpacity={0.88} />
        </filter>
        <clipPath id={clipId}>
          <circle cx={rx} cy={ry} r={l} />
        </clipPath>
      </defs>

      <g data-hud="radar">
        <circle cx={rx} cy={ry} r={l + 3} fill={"rgba(3, 5, 7, " + (0.46 + 0.28 * o) + ")"} stroke="rgba(255,255,255,0.12)" />
        <circle cx={rx} cy={ry} r={l} fill={"rgba(19, 26, 23, " + (0.38 + 0.28 * o) + ")"} />
        <g clipPath={`url(#${clipId})`} opacity={0.5}>
          <polygon
            points={`${rx - 0.6 * l},${ry - 0.5 * l} ${rx + 0.3 * l},${ry - 0.7 * l} ${rx + 0.7 * l},${ry + 0.1 * l} ${rx + 0.1 * l},${ry + 0.8 * l} ${rx - 0.7 * l},${ry + 0.3 * l}`}
            fill="rgba(220,230,220,0.22)"
          />
          <path
            d={`M ${rx - l} ${ry + 0.2 * l} L ${rx} ${ry} L ${rx + 0.4 * l} ${ry - l}`}
            stroke="rgba(220,230,220,0.3)"
            strokeWidth={6 * a}
            fill="none"
          />
          {[-0.5, 0, 0.5].map((f) => (
            <line key={`h${f}`} x1={rx - l} y1={ry + f * l} x2={rx + l} y2={ry + f * l} stroke="rgba(255,255,255,0.12)" />
          ))}
          {[-0.5, 0, 0.5].map((f) => (
            <line key={`v${f}`} x1={rx + f * l} y1={ry - l} x2={rx + f * l} y2={ry + l} stroke="rgba(255,255,255,0.12)" />
          ))}
        </g>
        <polygon
          data-hud="player"
          points={`${rx},${ry - 8 * a} ${rx - 5.5 * a},${ry + 5.5 * a} ${rx + 5.5 * a},${ry + 5.5 * a}`}
          fill={c}
        />
        {TEAMMATES.map(([dx, dy]) => (
          <circle key={`${dx},${dy}`} cx={rx + l * dx} cy={ry + l * dy} r={dotRadius} fill="#75d06d" />
        ))}
        {hud.showBombUnderRadar && (
          <g data-hud="bomb">
            <rect x={rx - 0.72 * l} y={ry + l + 8} width={1.44 * l} height={5 * a} fill="black" opacity={0.46} />
            <rect x={rx - 0.72 * l} y={ry + l + 8} width={0.78 * l} height={5 * a} fill="#d64236" />
          </g>
        )}
      </g>

      <g data-hud="top-bar">
        <rect x={top - 102} y={0} width={204} height={23} fill="black" opacity={0.46} />
        {LEFT_SQUARES.map((dx, n) => (
          <rect key={dx} x={top + dx} y={5} width={13} height={13} fill={n < 4 ? "#7aa8d8" : FAINT_WHITE} />
        ))}
        {RIGHT_SQUARES.map((dx, n) => (
          <rect key={dx} x={top + dx} y={5} width={13} height={13} fill={n < 3 ? "#d7b047" : FAINT_WHITE} />
        ))}
        <text {...text} x={top - 13} y={16} fontSize={13} textAnchor="end" fill="#78aeea">
          {HUD_SAMPLE.scoreLeft}
        </text>
        <text {...text} x={top} y={16} fontSize={12} textAnchor="middle" fill="#d9dee4">
          {HUD_SAMPLE.time}
        </text>
        <text {...text} x={top + 13} y={16} fontSize={13} fill="#d7b047">
          {HUD_SAMPLE.scoreRight}
        </text>
      </g>

      <g data-hud="kill-feed">
        {KILL_FEED.map((row, n) => (
          <g key={row}>
            <rect x={W - 168} y={8 + 17 * n} width={150} height={13.5} fill="black" opacity={0.32} />
            <text {...text} x={W - 22} y={8 + 17 * n + 10} fontSize={8.6} textAnchor="end" fill={KILL_FEED_COLORS[n]} xmlSpace="preserve">
              {row}
            </text>
          </g>
        ))}
      </g>

      <g data-hud="health">
        <text {...text} x={20} y={h - (compact ? 28 : 39) * a} fontSize={13 * a} fill="#72d36a">
          {HUD_SAMPLE.money}
        </text>
        {/* One text: the armour follows the health number in the flow, so the two never meet. */}
        <text {...text} x={20} y={h} fill={c}>
          <tspan data-hud="health-value" fontSize={(compact ? 24 : 31) * a}>
            {HUD_SAMPLE.health}
          </tspan>
          {!compact && (
            <tspan data-hud="armor-value" dx={8 * a} fontSize={11 * a} opacity={0.72}>
              {HUD_SAMPLE.armor}
            </tspan>
          )}
        </text>
      </g>

      <g data-hud="ammo">
        {hud.showLoadout &&
          LOADOUT_CHIPS.map((label, n) => (
            <g key={label}>
              <rect x={m - 158 + 31 * n} y={h - 48 * a} width={25} height={12} fill="black" opacity={0.32} />
              <text {...text} x={m - 158 + 31 * n + 12.5} y={h - 48 * a + 8.8} fontSize={6.8} textAnchor="middle" fill={c}>
                {label}
              </text>
            </g>
          ))}
        {/* Ammunition, separator and reserve in one right-aligned text: they flow, never overlap. */}
        <text {...text} x={m} y={h} textAnchor="end" fill={c}>
          <tspan data-hud="ammo-value" fontSize={(compact ? 24 : 32) * a}>
            {HUD_SAMPLE.ammo}
          </tspan>
          <tspan dx={5 * a} fontSize={(compact ? 24 : 32) * a} opacity={0.46}>
            {HUD_SAMPLE.ammoSeparator}
          </tspan>
          <tspan data-hud="reserve-value" dx={5 * a} fontSize={(compact ? 14 : 17) * a} opacity={0.72}>
            {HUD_SAMPLE.reserve}
          </tspan>
        </text>
      </g>

      {hud.showTargetId && (
        <text {...text} data-hud="target-id" x={W / 2} y={H / 2 - 28} fontSize={11 * a} textAnchor="middle" fill={c} opacity={0.82}>
          {HUD_SAMPLE.targetId}
        </text>
      )}
    </g>
  );
}
