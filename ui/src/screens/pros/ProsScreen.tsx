import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function ProsScreen() {
  return <ScreenPlaceholder titleKey="nav.pros" />;
}
