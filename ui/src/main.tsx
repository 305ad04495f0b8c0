// The page's entry, kept small: the window's start (shown from the dashboard's stored frame when
// one fits) runs before the interface's script is fetched and evaluated.
import { interfaceMayLoad, startWindow } from "./shell/windowStart";
import "./styles/index.css";

if (!document.getElementById("root")) throw new Error("Root element not found");
startWindow();
void interfaceMayLoad.then(() => import("./shell/startInterface"));
