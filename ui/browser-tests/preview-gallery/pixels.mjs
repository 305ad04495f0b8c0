// Reads pixels of a screenshot of the page by decoding the PNG in the page itself.

/** The [r, g, b] of each [x, y] point (viewport pixels) in a fresh screenshot. */
export async function pixelsAt(page, points) {
  const png = await page.screenshot();
  return page.evaluate(
    async ({ base64, points }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => Array.from(context.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)));
    },
    { base64: png.toString("base64"), points },
  );
}
