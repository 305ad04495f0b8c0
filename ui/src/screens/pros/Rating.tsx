import { Star } from "lucide-react";

export function Rating({ value, label }: { value: number; label?: string }) {
  return (
    <span className="inline-flex items-center gap-1 text-sm font-semibold text-yellow-400">
      <Star aria-hidden className="size-3.5 fill-yellow-400" />
      {value.toFixed(2)}
      {label && <span className="text-xs font-normal text-muted-foreground">{label}</span>}
    </span>
  );
}
