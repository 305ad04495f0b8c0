import { RefreshCw } from "lucide-react";

/** An icon button that spins and is disabled while its list loads. */
export function RefreshButton({ title, loading, onClick }: { title: string; loading: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      disabled={loading}
      onClick={onClick}
      className="rounded p-1 text-muted-foreground hover:text-foreground disabled:opacity-50"
    >
      <RefreshCw aria-hidden className={`size-4 ${loading ? "animate-spin" : ""}`} />
    </button>
  );
}
