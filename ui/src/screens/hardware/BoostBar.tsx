import { boostBarFill } from "./hardwareGrades";

export function BoostBar({ current, expected, base }: { current: number; expected: number; base: number }) {
  const bar = boostBarFill(current, expected, base);
  if (!bar) return null;
  return (
    <div className="space-y-1">
      <div className="relative h-5 overflow-hidden rounded-full bg-muted">
        <div
          data-testid="boost-fill"
          className="h-full rounded-full"
          style={{ width: `${bar.fill}%`, background: bar.colour, transition: "width 0.7s ease-out" }}
        />
        <div className="absolute inset-y-0 right-0 w-0.5 bg-green-400" title={`Boost: ${expected} MHz`} />
        {/* On its own dark chip, the clock reads over any fill colour and over the empty track. */}
        <span className="absolute inset-0 flex items-center px-1">
          <span className="rounded-full bg-black/60 px-1.5 font-mono text-[11px] leading-4 text-white">{`${current} МГц`}</span>
        </span>
      </div>
      <div className="flex justify-between text-[11px]">
        <span className="text-muted-foreground">{`${base} base`}</span>
        <span className="text-green-400">{`${expected} boost`}</span>
      </div>
    </div>
  );
}
