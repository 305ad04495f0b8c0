import { useTranslation } from "react-i18next";
import { setLanguage } from "../../i18n/i18n";
import type { Language } from "../../i18n/language";
import { CardHeading, ChoiceButton, SettingsCard } from "./SettingsCard";

const CHOICES: readonly { code: Language; labelKey: "settings.russian" | "settings.english" }[] = [
  { code: "ru", labelKey: "settings.russian" },
  { code: "en", labelKey: "settings.english" },
];

export function LanguageCard() {
  const { t, i18n } = useTranslation();
  return (
    <SettingsCard label={t("settings.languageTitle")}>
      <CardHeading>{t("settings.languageTitle")}</CardHeading>
      <p className="mt-1 text-sm text-muted-foreground">{t("settings.languageText")}</p>
      <div className="mt-4 flex gap-2">
        {CHOICES.map(({ code, labelKey }) => (
          <ChoiceButton key={code} chosen={i18n.language.toLowerCase().startsWith(code)} onClick={() => setLanguage(code)}>
            {t(labelKey)}
          </ChoiceButton>
        ))}
      </div>
    </SettingsCard>
  );
}
