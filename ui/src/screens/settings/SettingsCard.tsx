import { RefreshCw } from "lucide-react";
import type { ReactNode } from "react";

/** One block of the settings column: rounded, bordered, on the card colour. */
export function SettingsCard({ label, children }: { label: string; children: ReactNode }) {
  return (
    <section aria-label={label} className="rounded-xl border border-border bg-card p-5 text-card-foreground">
      {children}
    </section>
  );
}

export function CardHeading({ children }: { children: ReactNode }) {
  return <h2 className="flex items-center gap-2 text-lg font-semibold">{children}</h2>;
}

/** A refresh button with circular arrows that spin, and stay disabled, while `busy`. */
export function RefreshButton({ label, busy, onClick }: { label: string; busy: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      disabled={busy}
      onClick={onClick}
      className="rounded-md p-2 text-muted-foreground hover:bg-muted hover:text-foreground disabled:opacity-60"
    >
      <RefreshCw aria-hidden className={`size-4 ${busy ? "animate-spin" : ""}`} />
    </button>
  );
}

/** One of two or more choice buttons; the chosen one in the primary colour. */
export function ChoiceButton({ chosen, onClick, children }: { chosen: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onClick}
      className={`flex items-center gap-2 rounded-lg border px-4 py-2 text-sm transition-colors ${
        chosen ? "border-primary bg-primary text-primary-foreground" : "border-border hover:bg-muted"
      }`}
    >
      {children}
    </button>
  );
}
