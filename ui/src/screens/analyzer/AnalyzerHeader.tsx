import { Circle, Square } from "lucide-react";
import { TEXTS } from "./analyzerTexts";

export interface AnalyzerHeaderProps {
  isRunning: boolean;
  /** Flips with each sample: the live dot and the stop icon dim on every other one. */
  beat: boolean;
  isRecording: boolean;
  onToggleRecording: () => void;
}

/** Title, live indicator and the record button. */
export function AnalyzerHeader({ isRunning, beat, isRecording, onToggleRecording }: AnalyzerHeaderProps) {
  const dim = beat ? "opacity-40" : "";
  return (
    <header className="flex flex-wrap items-start justify-between gap-4">
      <div>
        <h1 className="text-2xl font-semibold">{TEXTS.title}</h1>
        <p className="text-sm text-muted-foreground">{TEXTS.subtitle}</p>
      </div>
      <div className="flex items-center gap-4">
        <span className="flex items-center gap-2 text-sm" data-testid="live-indicator">
          <span className={`size-2 rounded-full ${isRunning ? `bg-green-500 ${dim}` : "bg-gray-500"}`} />
          {isRunning ? TEXTS.live : TEXTS.stopped}
        </span>
        <button
          type="button"
          onClick={onToggleRecording}
          className={`inline-flex items-center gap-2 rounded-md px-4 py-2 text-sm font-medium ${
            isRecording ? "bg-red-600 text-white hover:bg-red-500" : "border border-border bg-card hover:bg-muted"
          }`}
        >
          {isRecording ? (
            <Square aria-hidden className={`size-4 fill-current ${dim}`} />
          ) : (
            <Circle aria-hidden className="size-3 fill-red-500 text-red-500" />
          )}
          {isRecording ? TEXTS.stop : TEXTS.record}
        </button>
      </div>
    </header>
  );
}
