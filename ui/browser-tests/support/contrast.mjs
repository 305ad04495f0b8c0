// Text contrast as a reader sees it: each element's own text against the colours painted behind it.
// Run in the page: answers the texts below `minimum`, with their colours and ratio.
export function lowContrastTexts(minimum) {
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = 1;
  const paint = canvas.getContext("2d", { willReadFrequently: true });
  // Any CSS colour (oklch, color-mix, named) as sRGB bytes and alpha, through the canvas.
  const rgba = (css) => {
    paint.clearRect(0, 0, 1, 1);
    paint.fillStyle = "#000";
    paint.fillStyle = css;
    paint.fillRect(0, 0, 1, 1);
    const [r, g, b, a] = paint.getImageData(0, 0, 1, 1).data;
    return [r, g, b, a / 255];
  };
  const over = (top, under) => top.slice(0, 3).map((c, i) => c * top[3] + under[i] * (1 - top[3]));
  const luminance = (rgb) =>
    rgb
      .map((c) => c / 255)
      .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
      .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
  const ratio = (a, b) => {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  };
  const page = rgba(getComputedStyle(document.body).backgroundColor);

  // The colour behind `element`, or null where a picture or gradient makes it unknown.
  const behind = (element) => {
    const layers = [];
    for (let node = element; node && node !== document.body; node = node.parentElement) {
      const style = getComputedStyle(node);
      if (style.backgroundImage !== "none" || node.matches("canvas, img, video, [data-stage-frame]")) return null;
      const color = rgba(style.backgroundColor);
      if (color[3] > 0) layers.push(color);
      if (color[3] === 1) break;
    }
    return layers.reduceRight((under, layer) => over(layer, under), page.slice(0, 3));
  };

  const found = [];
  for (const element of document.body.querySelectorAll("*")) {
    const own = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim() !== "");
    if (!own || element.getClientRects().length === 0) continue;
    if (element.closest(":disabled, [aria-disabled='true'], [data-stage-frame], svg")) continue;
    const style = getComputedStyle(element);
    if (style.visibility !== "visible") continue;
    let opacity = 1;
    for (let node = element; node; node = node.parentElement) opacity *= Number(getComputedStyle(node).opacity);
    if (opacity === 0) continue;
    const background = behind(element);
    if (!background) continue;
    const text = rgba(style.color);
    const shown = over([...text.slice(0, 3), text[3] * opacity], background);
    const value = ratio(shown, background);
    if (value < minimum)
      found.push({ text: element.textContent.trim().slice(0, 60), color: style.color, ratio: Number(value.toFixed(2)) });
  }
  return found;
}
