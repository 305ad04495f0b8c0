import { Check, X } from "lucide-react";
import type { TweakResult } from "../../bridge/types";

interface TweakResultLineProps {
  result: TweakResult;
  withName?: boolean;
  /** Said after a successful answer, e.g. that only the emulated registry changed. */
  successNote?: string;
}

/** A tweak's answer: green with a check mark on success, red with a cross otherwise. */
export function TweakResultLine({ result, withName = false, successNote }: TweakResultLineProps) {
  const Icon = result.success ? Check : X;
  return (
    <p
      className={`flex items-start gap-2 text-sm ${result.success ? "text-green-400" : "text-red-400"}`}
      data-success={result.success}
    >
      <Icon aria-hidden className="mt-0.5 size-4 shrink-0" />
      <span>
        {withName && <span className="font-medium">{result.name}: </span>}
        {result.message}
        {result.success && successNote && <span className="block text-muted-foreground">{successNote}</span>}
      </span>
    </p>
  );
}
