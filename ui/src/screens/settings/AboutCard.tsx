import { APP_VERSION } from "../../update/version";
import { PLATFORM_NAME } from "../../platform/buildPlatform";
import { CardHeading, SettingsCard } from "./SettingsCard";
import { TEXTS } from "./settingsTexts";

const AUTHOR_ALIAS = "nordgrim";

const ROWS: readonly { label: string; value: string; accent?: boolean }[] = [
  { label: TEXTS.aboutApplication, value: TEXTS.aboutApplicationValue },
  { label: TEXTS.aboutVersion, value: APP_VERSION },
  { label: TEXTS.aboutPlatform, value: PLATFORM_NAME },
  { label: TEXTS.aboutAuthor, value: AUTHOR_ALIAS, accent: true },
  { label: TEXTS.aboutTeam, value: TEXTS.aboutTeamValue },
];

export function AboutCard() {
  return (
    <SettingsCard label={TEXTS.aboutTitle}>
      <CardHeading>{TEXTS.aboutTitle}</CardHeading>
      <dl className="mt-3 text-sm">
        {ROWS.map((row, i) => (
          <div
            key={row.label}
            className={`flex justify-between gap-4 py-2 ${i < ROWS.length - 1 ? "border-b border-border/60" : ""}`}
          >
            <dt className="text-muted-foreground">{row.label}</dt>
            <dd className={`text-right font-mono ${row.accent ? "text-primary" : ""}`}>{row.value}</dd>
          </div>
        ))}
      </dl>
    </SettingsCard>
  );
}
