import { Route, Routes } from "react-router-dom";
import { AnalyzerScreen } from "../screens/analyzer/AnalyzerScreen";
import { BindsScreen } from "../screens/binds/BindsScreen";
import { ConstructorScreen } from "../screens/constructor/ConstructorScreen";
import { DashboardScreen } from "../screens/dashboard/DashboardScreen";
import { HardwareScreen } from "../screens/hardware/HardwareScreen";
import { OptimizerScreen } from "../screens/optimizer/OptimizerScreen";
import { ProsScreen } from "../screens/pros/ProsScreen";
import { SettingsScreen } from "../screens/settings/SettingsScreen";
import { AppLayout } from "./AppLayout";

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
