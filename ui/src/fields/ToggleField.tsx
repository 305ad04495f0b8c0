import { SettingName } from "./SettingName";

export interface ToggleFieldProps {
  label: string;
  checked: boolean;
  description?: string;
  onChange: (checked: boolean) => void;
}

/** Label and description on the left, a switch on the right. */
export function ToggleField({ label, checked, description, onChange }: ToggleFieldProps) {
  return (
    <div className="flex items-center justify-between gap-3 py-1">
      <div className="min-w-0">
        <div className="text-sm break-words">
          <SettingName text={label} />
        </div>
        {description && <div className="text-xs text-muted-foreground">{description}</div>}
      </div>
      <button
        type="button"
        role="switch"
        aria-checked={checked}
        aria-label={label}
        onClick={() => onChange(!checked)}
        className={`relative h-5 w-9 shrink-0 rounded-full transition-colors ${checked ? "bg-primary" : "bg-muted"}`}
      >
        <span
          className={`absolute top-0.5 left-0 h-4 w-4 rounded-full bg-white transition-transform ${
            checked ? "translate-x-4" : "translate-x-0.5"
          }`}
        />
      </button>
    </div>
  );
}
