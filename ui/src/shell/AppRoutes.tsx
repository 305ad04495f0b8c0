import { lazy, type ComponentType } from "react";
import { DashboardScreen } from "../screens/dashboard/DashboardScreen";
import { AppLayout } from "./AppLayout";
import { routeOf, usePathname } from "./router";

// The dashboard, the first screen, comes with the page; every other screen is a script file of its
// own, loaded the first time it is opened.
const onDemand = <Name extends string>(load: () => Promise<Record<Name, ComponentType>>, name: Name) =>
  lazy(() => load().then((module) => ({ default: module[name] })));

const SCREENS: Readonly<Record<string, ComponentType>> = {
  "/": DashboardScreen,
  "/constructor": onDemand(() => import("../screens/constructor/ConstructorScreen"), "ConstructorScreen"),
  "/binds": onDemand(() => import("../screens/binds/BindsScreen"), "BindsScreen"),
  "/pros": onDemand(() => import("../screens/pros/ProsScreen"), "ProsScreen"),
  "/analyzer": onDemand(() => import("../screens/analyzer/AnalyzerScreen"), "AnalyzerScreen"),
  "/hardware": onDemand(() => import("../screens/hardware/HardwareScreen"), "HardwareScreen"),
  "/optimizer": onDemand(() => import("../screens/optimizer/OptimizerScreen"), "OptimizerScreen"),
  "/settings": onDemand(() => import("../screens/settings/SettingsScreen"), "SettingsScreen"),
};

const NotFound = () => <p>Not Found</p>;

export function AppRoutes() {
  const Screen = SCREENS[routeOf(usePathname())] ?? NotFound;
  return (
    <AppLayout>
      <Screen />
    </AppLayout>
  );
}
