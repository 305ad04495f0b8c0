/** A row of coloured marks with their texts under a chart. */
export function ChartLegend({ items, testId }: { items: { text: string; color: string }[]; testId?: string }) {
  return (
    <div className="flex flex-wrap gap-4 text-xs text-muted-foreground" data-testid={testId}>
      {items.map(({ text, color }) => (
        <span key={text} className="inline-flex items-center">
          <span className="inline-block size-2 rounded-sm" style={{ backgroundColor: color }} />
          {text}
        </span>
      ))}
    </div>
  );
}
