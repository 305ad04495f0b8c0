import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { fitWindowToWorkArea } from "./shell/fitWindowToWorkArea";
import "./styles/index.css";

const root = document.getElementById("root");
if (!root) throw new Error("Root element not found");

createRoot(root).render(
  <StrictMode>
    <main className="p-6">Varnholt</main>
  </StrictMode>,
);
void fitWindowToWorkArea();
