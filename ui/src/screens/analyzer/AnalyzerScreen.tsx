import { ScreenPlaceholder } from "../../shell/ScreenPlaceholder";

export function AnalyzerScreen() {
  return <ScreenPlaceholder titleKey="nav.analyzer" />;
}
