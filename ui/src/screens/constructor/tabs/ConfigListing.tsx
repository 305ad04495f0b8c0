/**
 * Config lines in a monospace box: comments muted, an empty line a small gap. The name sits on
 * the figure, not on the listing, so the run-time translator (which leaves file text alone) reaches it.
 */
export function ConfigListing({ lines, label, className = "" }: { lines: readonly string[]; label: string; className?: string }) {
  return (
    <figure aria-label={label}>
      <pre data-dark-surface className={`overflow-hidden rounded-md bg-black/85 p-3 font-mono text-xs leading-5 ${className}`}>
        {lines.map((line, index) =>
          line === "" ? (
            <div key={index} className="h-2" />
          ) : (
            <div key={index} className={`truncate ${line.startsWith("//") ? "text-muted-foreground" : "text-green-400"}`}>
              {line}
            </div>
          ),
        )}
      </pre>
    </figure>
  );
}
