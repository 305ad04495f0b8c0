import { TriangleAlert } from "lucide-react";
import { StatusBadge } from "./StatusBadge";

/** The notice at the top of a screen that is still in beta. */
export function BetaNotice({ title, text }: { title: string; text: string }) {
  return (
    <div className="flex gap-3 rounded-lg border border-yellow-500/40 bg-yellow-500/10 p-4">
      <TriangleAlert aria-hidden className="mt-0.5 size-5 shrink-0 text-yellow-400" />
      <div className="space-y-1">
        <div className="flex items-center gap-2">
          <h2 className="font-semibold">{title}</h2>
          <StatusBadge status="beta" compact />
        </div>
        <p className="text-sm text-muted-foreground">{text}</p>
      </div>
    </div>
  );
}
