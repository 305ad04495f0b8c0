import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function BindsScreen() {
  return <ScreenPlaceholder titleKey="nav.binds" />;
}
