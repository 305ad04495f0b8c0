import { causeStyle } from "./stutterCauseStyles";
import { timesSuffix } from "./sessionFormat";
import { ink } from "../../../styles/ink";

/** A stutter cause in its colour with its icon, label and count. */
export function CauseChip({ cause, count }: { cause: string; count: number }) {
  const { Icon, color, label } = causeStyle(cause);
  return (
    <span
      data-testid="cause-chip"
      className="inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs"
      style={{ color: ink(color), borderColor: `${color}55`, backgroundColor: `${color}14` }}
    >
      <Icon aria-hidden className="size-3" />
      {label}
      {timesSuffix(count) && <span className="font-mono">{timesSuffix(count)}</span>}
    </span>
  );
}
