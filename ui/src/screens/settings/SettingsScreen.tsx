import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function SettingsScreen() {
  return <ScreenPlaceholder titleKey="nav.settings" />;
}
