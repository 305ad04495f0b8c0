import { lazy, type ComponentType } from "react";
import { Route, Routes } from "react-router-dom";
import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadPhrases } from "../i18n/phrases";
import { DashboardScreen } from "../screens/dashboard/DashboardScreen";
import { AppLayout } from "./AppLayout";

// The dashboard, the first screen, comes with the page; every other screen is a script file of its
// own, loaded the first time it is opened. In English it shows once every phrase is in, not only
// the first screen's.
const onDemand = <Name extends string>(load: () => Promise<Record<Name, ComponentType>>, name: Name) =>
  lazy(async () => {
    const phrases = languageOf(i18n.language) === "en" ? loadPhrases().catch(() => {}) : undefined;
    const [module] = await Promise.all([load(), phrases]);
    return { default: module[name] };
  });

const ConstructorScreen = onDemand(() => import("../screens/constructor/ConstructorScreen"), "ConstructorScreen");
const BindsScreen = onDemand(() => import("../screens/binds/BindsScreen"), "BindsScreen");
const ProsScreen = onDemand(() => import("../screens/pros/ProsScreen"), "ProsScreen");
const AnalyzerScreen = onDemand(() => import("../screens/analyzer/AnalyzerScreen"), "AnalyzerScreen");
const HardwareScreen = onDemand(() => import("../screens/hardware/HardwareScreen"), "HardwareScreen");
const OptimizerScreen = onDemand(() => import("../screens/optimizer/OptimizerScreen"), "OptimizerScreen");
const SettingsScreen = onDemand(() => import("../screens/settings/SettingsScreen"), "SettingsScreen");

export function AppRoutes() {
  return (
    <Routes>
      <Route element={<AppLayout />}>
        <Route path="/" element={<DashboardScreen />} />
        <Route path="/constructor" element={<ConstructorScreen />} />
        <Route path="/binds" element={<BindsScreen />} />
        <Route path="/pros" element={<ProsScreen />} />
        <Route path="/analyzer" element={<AnalyzerScreen />} />
        <Route path="/hardware" element={<HardwareScreen />} />
        <Route path="/optimizer" element={<OptimizerScreen />} />
        <Route path="/settings" element={<SettingsScreen />} />
        <Route path="*" element={<p>Not Found</p>} />
      </Route>
    </Routes>
  );
}
