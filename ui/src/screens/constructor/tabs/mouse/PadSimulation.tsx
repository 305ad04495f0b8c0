import type { MouseFeel } from "../../../../mouse/computeMouseFeel";
import { PAD, padGeometry } from "./padGeometry";

const MOUSE = { width: 54, height: 78 } as const;

/** The mouse pad at its real proportions, a mark at every full turn, and a mouse sweeping across. */
export function PadSimulation({ feel }: { feel: MouseFeel }) {
  const { height, viewHeight, marks } = padGeometry(feel);
  const middle = PAD.top + height / 2;
  const mouseTop = middle - MOUSE.height / 2;
  return (
    <div className="space-y-2 rounded-lg border bg-card/60 p-4">
      <div className="flex items-start justify-between gap-3">
        <div>
          <div className="font-semibold">Коврик в реальном размере</div>
          <div className="text-xs text-muted-foreground">
            {`Ширина ${feel.mousepadWidthCm} см x высота ${feel.mousepadHeightCm} см`}
          </div>
        </div>
        <div className="rounded-md bg-primary/15 px-2 py-1 text-right">
          <div className="font-mono text-sm text-primary">{`${feel.turnsAcrossPad.toFixed(2)} оборота`}</div>
          <div className="text-[10px] text-muted-foreground">за всю ширину</div>
        </div>
      </div>
      <svg viewBox={`0 0 ${PAD.viewWidth} ${viewHeight}`} role="img" aria-label="Симуляция движения мыши по коврику" className="w-full">
        <defs>
          <linearGradient id="pad-surface" x1="0" y1="0" x2="1" y2="1">
            <stop offset="0" stopColor="#1f2933" />
            <stop offset="1" stopColor="#101820" />
          </linearGradient>
          <filter id="pad-mouse-shadow" x="-50%" y="-50%" width="200%" height="200%">
            <feDropShadow dx="0" dy="6" stdDeviation="6" floodColor="#000" floodOpacity="0.5" />
          </filter>
        </defs>
        <rect x={PAD.left} y={PAD.top} width={PAD.width} height={height} rx={14} fill="url(#pad-surface)" stroke="rgba(255,255,255,0.12)" />
        {Array.from({ length: 9 }, (_, i) => (
          <line key={`v${i}`} x1={PAD.left + (i * PAD.width) / 8} x2={PAD.left + (i * PAD.width) / 8} y1={PAD.top} y2={PAD.top + height} stroke="rgba(255,255,255,0.05)" />
        ))}
        {Array.from({ length: 5 }, (_, i) => (
          <line key={`h${i}`} x1={PAD.left} x2={PAD.left + PAD.width} y1={PAD.top + (i * height) / 4} y2={PAD.top + (i * height) / 4} stroke="rgba(255,255,255,0.05)" />
        ))}
        <line x1={PAD.left + 14} x2={PAD.left + PAD.width - 14} y1={middle} y2={middle} stroke="rgba(45, 224, 199, 0.36)" strokeWidth={4} strokeLinecap="round" />
        {marks.map(({ turns, x }) => (
          <g key={turns} data-turn-mark={turns}>
            <line x1={x} x2={x} y1={PAD.top + 12} y2={PAD.top + height - 12} stroke="rgba(45, 224, 199, 0.72)" strokeDasharray="4 6" />
            <text x={x + 4} y={PAD.top + 26} fontSize={11} fontFamily="monospace" fill="#2de0c7">
              {`${turns}x 360`}
            </text>
          </g>
        ))}
        <g filter="url(#pad-mouse-shadow)">
          <animateTransform
            attributeName="transform"
            type="translate"
            values={`50 ${mouseTop}; 536 ${mouseTop}; 50 ${mouseTop}`}
            keyTimes="0; 0.55; 1"
            calcMode="spline"
            keySplines="0.42 0 0.58 1; 0.42 0 0.58 1"
            dur="4.8s"
            repeatCount="indefinite"
          />
          <rect width={MOUSE.width} height={MOUSE.height} rx={24} fill="#e6edf3" />
          <line x1={MOUSE.width / 2} x2={MOUSE.width / 2} y1={4} y2={30} stroke="#9aa5b1" strokeWidth={1.5} />
          <rect x={MOUSE.width / 2 - 3} y={12} width={6} height={12} rx={3} fill="#64748b" />
          <path d={`M 8 ${MOUSE.height - 22} Q ${MOUSE.width / 2} ${MOUSE.height - 8} ${MOUSE.width - 8} ${MOUSE.height - 22}`} fill="none" stroke="#cbd5e1" strokeWidth={1.5} />
        </g>
        <text x={PAD.left} y={PAD.top + height + 22} fontSize={12} fill="#94a3b8">
          {`Обычный прицел: ${feel.turnsAcrossPad.toFixed(2)} x 360° по ширине коврика`}
        </text>
        <text x={PAD.left} y={PAD.top + height + 40} fontSize={12} fill="#a78bfa">
          {`В зуме: ${feel.zoomTurnsAcrossPad.toFixed(2)} x 360° по ширине`}
        </text>
      </svg>
    </div>
  );
}
