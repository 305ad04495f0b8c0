import { Info } from "lucide-react";
import { EMULATED_NOTICE_TEXT, EMULATED_NOTICE_TITLE } from "./emulatedTweaks";

/** Says plainly that on this platform the tweaks reach the emulated registry only. */
export function EmulatedNotice() {
  return (
    <div role="note" className="flex gap-3 rounded-lg border border-sky-500/40 bg-sky-500/10 p-4">
      <Info aria-hidden className="mt-0.5 size-5 shrink-0 text-sky-400" />
      <div className="space-y-1">
        <h2 className="font-semibold">{EMULATED_NOTICE_TITLE}</h2>
        <p className="text-sm text-muted-foreground">{EMULATED_NOTICE_TEXT}</p>
      </div>
    </div>
  );
}
