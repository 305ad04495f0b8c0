import { useEffect, useRef } from "react";

const LOGO = "/brand/lumora-app-icon.png";

/**
 * The logo, drawn once into a canvas of its box's own pixels. The picture is 1254 px square: shown
 * by an <img>, its 6 MiB of decoded pixels would be kept for a 40 px box while the window is open.
 * Once drawn, the picture lets go of its source, so the engine drops the decoded pixels at once
 * instead of keeping them for as long as the sidebar holds the element.
 */
export function SidebarLogo() {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    // jsdom (the unit tests) has no canvas and complains on every call.
    if (/jsdom/.test(navigator.userAgent)) return;
    const canvas = canvasRef.current;
    const ctx = canvas?.getContext("2d");
    if (!canvas || !ctx) return;
    const picture = new Image();
    const release = () => {
      picture.onload = null;
      picture.removeAttribute("src");
    };
    picture.onload = () => {
      const scale = window.devicePixelRatio || 1;
      canvas.width = Math.max(1, Math.round(canvas.clientWidth * scale));
      canvas.height = Math.max(1, Math.round(canvas.clientHeight * scale));
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(picture, 0, 0, canvas.width, canvas.height);
      release();
    };
    picture.src = LOGO;
    return release;
  }, []);
  return <canvas ref={canvasRef} aria-hidden className="size-full" />;
}
