import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { I18nextProvider } from "react-i18next";
import { BrowserRouter } from "react-router-dom";
import { i18n } from "./i18n/i18n";
import { languageOf } from "./i18n/language";
import { loadPhrases } from "./i18n/phrases";
import { AppRoutes } from "./shell/AppRoutes";
import "./styles/index.css";

// English needs the phrase dictionary for the first frame: fetch it while the page renders.
if (languageOf(i18n.language) === "en") void loadPhrases();

const root = document.getElementById("root");
if (!root) throw new Error("Root element not found");

createRoot(root).render(
  <StrictMode>
    <I18nextProvider i18n={i18n}>
      <BrowserRouter>
        <AppRoutes />
      </BrowserRouter>
    </I18nextProvider>
  </StrictMode>,
);
