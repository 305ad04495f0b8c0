import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function HardwareScreen() {
  return <ScreenPlaceholder titleKey="nav.hardware" />;
}
