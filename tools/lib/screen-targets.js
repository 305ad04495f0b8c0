// A page script of the program's test build: where on the screen the window benchmarks click and
// what they watch, from the page as drawn at the fitted size: the sidebar's links, the content
// area, the constructor's tabs, the crosshair's Size box and its preview. Returns them as lines of
// "NAME X,Y REGION" in screen pixels (REGION as X,Y,W,H).
const frame = () => new Promise((r) => requestAnimationFrame(r));
const until = async (found) => {
  for (let i = 0; i < 600 && !found(); i++) await frame();
  return found();
};
const origin = { x: window.screenX, y: window.screenY };
const box = (element) => {
  const r = element.getBoundingClientRect();
  return `${Math.round(origin.x + r.left)},${Math.round(origin.y + r.top)},${Math.round(r.width)},${Math.round(r.height)}`;
};
const centre = (element) => {
  const r = element.getBoundingClientRect();
  return `${Math.round(origin.x + r.left + r.width / 2)},${Math.round(origin.y + r.top + r.height / 2)}`;
};
// The page as it stays: its phrases translated and its faces in, every place the same over half a
// second of frames (a place read while the translator still rewrites a label is off by a line).
const settled = async (measure) => {
  let last = null;
  for (let same = 0, i = 0; same < 30 && i < 1200; i++) {
    await frame();
    const now = document.fonts.status === "loaded" ? measure() : null;
    same = now !== null && now === last ? same + 1 : 0;
    last = now;
  }
  return last;
};
await until(() => document.querySelector("nav a[href] ") && document.querySelector("main h1"));
const main = document.querySelector("main");
const shell = await settled(() => {
  const lines = [...document.querySelectorAll("nav a[href]")].map((link) => `nav:${link.getAttribute("href")} ${centre(link)} ${box(link)}`);
  return [...lines, `main - ${box(main)}`].join("\n");
});
document.querySelector('nav a[href="/constructor"]').click();
await until(
  () => main.querySelectorAll('[role="tab"]').length > 0 && main.querySelector('input[role="spinbutton"]') && main.querySelector("[data-stage-preview]"),
);
const constructor = await settled(() => {
  const lines = [...main.querySelectorAll('[role="tab"]')].map((tab) => `tab:${tab.textContent.trim()} ${centre(tab)} ${box(tab)}`);
  const label = [...main.querySelectorAll("label")].find((l) => /^(Размер|Size)$/.test(l.textContent.trim()));
  const sizeBox = label && document.getElementById(label.htmlFor);
  const preview = main.querySelector("[data-stage-preview]");
  if (sizeBox) lines.push(`box ${centre(sizeBox)} ${box(sizeBox)}`);
  if (preview) lines.push(`preview - ${box(preview)}`);
  return lines.join("\n");
});
return `${shell}\n${constructor}`;
