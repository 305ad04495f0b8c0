import { Check, X } from "lucide-react";
import type { TweakResult } from "../../bridge/types";

/** A tweak's answer: green with a check mark on success, red with a cross otherwise. */
export function TweakResultLine({ result, withName = false }: { result: TweakResult; withName?: boolean }) {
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
      </span>
    </p>
  );
}
