// The page's entry, kept small: the window's start (fitted now, shown once the interface has
// drawn) begins before the interface's script is fetched and evaluated.
import { startWindow } from "./shell/windowStart";
import "./styles/index.css";

if (!document.getElementById("root")) throw new Error("Root element not found");
startWindow();
void import("./shell/startInterface");
