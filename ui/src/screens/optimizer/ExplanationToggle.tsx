import { Info } from "lucide-react";
import { useState } from "react";

/** The "why it matters" link that unfolds a tweak's explanation. */
export function ExplanationToggle({ text }: { text: string }) {
  const [open, setOpen] = useState(false);
  return (
    <div className="space-y-1">
      <button
        type="button"
        className="inline-flex items-center gap-1 text-xs text-primary hover:underline"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
      >
        <Info aria-hidden className="size-3.5" />
        {open ? "Скрыть объяснение" : "Почему это важно?"}
      </button>
      {open && <p className="text-xs leading-relaxed text-muted-foreground">{text}</p>}
    </div>
  );
}
