// Shown until the interface is built: fits the window to its monitor's work
// area, centres and shows it, so the window never stays hidden.
const host = window.__VARNHOLT_HOST__;

async function fitWindow() {
  const win = host.currentWindow();
  let width = 1312;
  let height = 812;
  try {
    const monitor = await win.currentMonitor();
    if (monitor) {
      const scale = monitor.scaleFactor || 1;
      const area = monitor.workArea.size;
      width = Math.min(1360, Math.max(1120, Math.floor(area.width / scale) - 48));
      height = Math.min(860, Math.max(600, Math.floor(area.height / scale) - 48));
    }
    await win.setSize(width, height);
    await win.center();
  } catch {
    // Shown anyway.
  }
  await win.show().catch(() => {});
}

document.getElementById("root").textContent = "Varnholt";
if (host) fitWindow();
