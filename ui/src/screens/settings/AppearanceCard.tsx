import { Moon, Sun } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useThemeStore, type Theme } from "../../stores/themeStore";
import { CardHeading, ChoiceButton, SettingsCard } from "./SettingsCard";
import { TEXTS } from "./settingsTexts";

const THEMES: readonly { theme: Theme; label: string; Icon: typeof Moon }[] = [
  { theme: "dark", label: TEXTS.themeDark, Icon: Moon },
  { theme: "light", label: TEXTS.themeLight, Icon: Sun },
];

export function AppearanceCard() {
  const { t } = useTranslation();
  const current = useThemeStore((s) => s.theme);
  const setTheme = useThemeStore((s) => s.setTheme);
  return (
    <SettingsCard label={t("settings.appearance")}>
      <CardHeading>{t("settings.appearance")}</CardHeading>
      <div className="mt-4 flex gap-2">
        {THEMES.map(({ theme, label, Icon }) => (
          <ChoiceButton key={theme} chosen={current === theme} onClick={() => setTheme(theme)}>
            <Icon aria-hidden className="size-4" />
            <span>{label}</span>
          </ChoiceButton>
        ))}
      </div>
    </SettingsCard>
  );
}
