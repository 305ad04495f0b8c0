import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function ConstructorScreen() {
  return <ScreenPlaceholder titleKey="nav.constructor" />;
}
