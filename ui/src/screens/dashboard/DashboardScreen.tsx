import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function DashboardScreen() {
  return <ScreenPlaceholder titleKey="nav.dashboard" />;
}
