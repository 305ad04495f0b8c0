import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function OptimizerScreen() {
  return <ScreenPlaceholder titleKey="nav.optimizer" />;
}
