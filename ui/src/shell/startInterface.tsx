// The interface's script, loaded by the page's entry once the window's start is under way.
// First: its start-up requests go out before the modules below are evaluated.
import { firstRenderReady } from "./pageStart";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { I18nextProvider } from "react-i18next";
import { BrowserRouter } from "react-router-dom";
import { i18n } from "../i18n/i18n";
import { AppRoutes } from "./AppRoutes";

const root = document.getElementById("root");
if (!root) throw new Error("Root element not found");

void firstRenderReady.then(() =>
  createRoot(root).render(
    <StrictMode>
      <I18nextProvider i18n={i18n}>
        {/* Navigation is drawn in the click's own commit (the link highlighted, a screen still
            loading shown by its placeholder), not held back until the new screen is ready. */}
        <BrowserRouter useTransitions={false}>
          <AppRoutes />
        </BrowserRouter>
      </I18nextProvider>
    </StrictMode>,
  ),
);
