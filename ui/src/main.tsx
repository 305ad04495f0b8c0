import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { I18nextProvider } from "react-i18next";
import { BrowserRouter } from "react-router-dom";
import { i18n } from "./i18n/i18n";
import { interfaceFontsLoaded } from "./platform/interfaceFonts";
import { AppRoutes } from "./shell/AppRoutes";
import { startStartupTasks } from "./shell/startupTasks";
import { loadSystemInfo } from "./stores/hooks/useSystemInfo";
import "./styles/index.css";

const root = document.getElementById("root");
if (!root) throw new Error("Root element not found");

// The window, the game and the dashboard's system information wait neither for the fonts nor for
// the first render.
startStartupTasks();
if (window.location.pathname === "/") void loadSystemInfo();

void interfaceFontsLoaded().then(() =>
  createRoot(root).render(
    <StrictMode>
      <I18nextProvider i18n={i18n}>
        <BrowserRouter>
          <AppRoutes />
        </BrowserRouter>
      </I18nextProvider>
    </StrictMode>,
  ),
);
