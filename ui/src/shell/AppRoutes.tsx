import { useEffect } from "react";
import { Route, Routes } from "react-router-dom";
import { DashboardScreen } from "../screens/dashboard/DashboardScreen";
import { AppLayout } from "./AppLayout";
import { loadWhenIdle, onDemand } from "./screenLoader";
import { afterWindowShown } from "./startupTasks";

// The dashboard, the first screen, comes with the page; every other screen is a script file of its
// own, loaded soon after the window's showing whenever the page is quiet, or when first opened if
// that is sooner: a first visit a second after the start finds its script in.
const screens = {
  constructor: onDemand(() => import("../screens/constructor/ConstructorScreen"), "ConstructorScreen"),
  binds: onDemand(() => import("../screens/binds/BindsScreen"), "BindsScreen"),
  pros: onDemand(() => import("../screens/pros/ProsScreen"), "ProsScreen"),
  analyzer: onDemand(() => import("../screens/analyzer/AnalyzerScreen"), "AnalyzerScreen"),
  hardware: onDemand(() => import("../screens/hardware/HardwareScreen"), "HardwareScreen"),
  optimizer: onDemand(() => import("../screens/optimizer/OptimizerScreen"), "OptimizerScreen"),
  settings: onDemand(() => import("../screens/settings/SettingsScreen"), "SettingsScreen"),
};
// Clicks on the window just shown come before any of those loads.
const LOADS_AFTER_SHOWING_MS = 400;

const ConstructorScreen = screens.constructor.Screen;
const BindsScreen = screens.binds.Screen;
const ProsScreen = screens.pros.Screen;
const AnalyzerScreen = screens.analyzer.Screen;
const HardwareScreen = screens.hardware.Screen;
const OptimizerScreen = screens.optimizer.Screen;
const SettingsScreen = screens.settings.Screen;

export function AppRoutes() {
  useEffect(() => afterWindowShown(() => void loadWhenIdle(Object.values(screens)), LOADS_AFTER_SHOWING_MS), []);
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
