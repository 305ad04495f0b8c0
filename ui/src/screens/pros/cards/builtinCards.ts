// The 24 built-in cards, in the order the refresh fetches them. The players and
// teams are invented; the values are the spread of settings seen among pros.

import type { ProCard, ProCrosshair, ProRole, ProVideo } from "./proCard";
import { NOTES } from "./cardNotes";

type Resolution = "1280x960" | "1024x768" | "1920x1080" | "1600x900";

interface Row {
  id: string;
  name?: string;
  realName: string;
  team: string;
  country: string;
  role: ProRole;
  rating: number;
  crosshair: Partial<ProCrosshair> & Pick<ProCrosshair, "size" | "gap">;
  mouse: { dpi?: number; sensitivity: number; zoomSensitivity: number; pollingRate?: number };
  resolution: Resolution;
  launch: string;
  notable: [string, string, string];
}

const PLAIN = "-novid -nojoy +fps_max 0";

function video(resolution: Resolution): ProVideo {
  const [resolutionW, resolutionH] = resolution.split("x").map(Number);
  const wide = resolutionW / resolutionH > 1.5;
  return {
    resolutionW,
    resolutionH,
    aspectRatio: wide ? "16:9" : "4:3",
    displayMode: "Fullscreen",
    ...(wide ? {} : { scalingMode: "Stretched" }),
    shadows: "Very Low",
    textures: "Low",
    msaa: false,
    vsync: false,
  };
}

function card(row: Row): ProCard {
  return {
    id: row.id,
    name: row.name ?? row.id,
    realName: row.realName,
    team: row.team,
    country: row.country,
    role: row.role,
    rating2024: row.rating,
    crosshair: { style: 4, thickness: 1, dot: false, color: 1, alpha: 200, outline: false, tStyle: false, useAlpha: false, ...row.crosshair },
    mouse: { dpi: 400, pollingRate: 1000, rawInput: true, mouseAccel: false, ...row.mouse },
    video: video(row.resolution),
    launch: row.launch,
    notable: [...row.notable],
  };
}

const N = NOTES;

const ROWS: Row[] = [
  { id: "Kestrun", realName: "Арвид Толмачёв", team: "Northwind Rooks", country: "🇫🇮", role: "AWPer", rating: 1.38,
    crosshair: { size: 1, gap: -3 }, mouse: { sensitivity: 3.09, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.awpLong, N.stretched, N.clutch] },
  { id: "Velmo", realName: "Вениамин Крутов", team: "Northwind Rooks", country: "🇪🇪", role: "Rifler", rating: 1.31,
    crosshair: { size: 1.5, gap: -2, shareCode: "CSGO-XXXXX-XXXXX-XXXXX-XXXXX-XXXXX" }, mouse: { sensitivity: 1.9, zoomSensitivity: 1 },
    resolution: "1280x960", launch: PLAIN, notable: [N.spray, N.stretched, N.staticCrosshair] },
  { id: "Orsk", realName: "Остап Зорин", team: "Northwind Rooks", country: "🇰🇿", role: "IGL", rating: 1.08,
    crosshair: { size: 2, gap: -1 }, mouse: { dpi: 800, sensitivity: 1.1, zoomSensitivity: 0.95 }, resolution: "1280x960",
    launch: "-novid -nojoy -high +fps_max 0", notable: [N.calls, N.utility, N.stretched] },
  { id: "Tamrix", realName: "Тимур Рахимов", team: "Northwind Rooks", country: "🇰🇿", role: "Rifler", rating: 1.19,
    crosshair: { size: 2.5, gap: -2, color: 4 }, mouse: { sensitivity: 2.2, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.spray, N.lurk, N.minimalVideo] },
  { id: "Sylden", realName: "Святослав Деньгин", team: "Saltmarsh", country: "🇺🇦", role: "AWPer", rating: 1.27,
    crosshair: { size: 2, gap: -3 }, mouse: { sensitivity: 2.5, zoomSensitivity: 0.9 }, resolution: "1024x768",
    launch: "-novid -nojoy +fps_max 400", notable: [N.awpFlicks, N.stretched, N.holdsAlone] },
  { id: "Pakko", realName: "Павел Кокорин", team: "Saltmarsh", country: "🇧🇾", role: "Rifler", rating: 1.14,
    crosshair: { size: 1.5, gap: -2, thickness: 0.5 }, mouse: { sensitivity: 1.8, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.spray, N.staticCrosshair, N.stretched] },
  { id: "Brask", name: "Brask-", realName: "Богдан Раскин", team: "Saltmarsh", country: "🇺🇦", role: "Entry", rating: 1.12,
    crosshair: { size: 2, gap: -2 }, mouse: { sensitivity: 2, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: "-novid -nojoy -high +fps_max 0", notable: [N.entry, N.stretched, N.minimalVideo] },
  { id: "Lirren", realName: "Лев Ирицын", team: "Saltmarsh", country: "🇷🇺", role: "Rifler", rating: 1.1,
    crosshair: { size: 3, gap: -1, alpha: 255 }, mouse: { sensitivity: 1.6, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.spray, N.clutch, N.stretched] },
  { id: "Quorvin", realName: "Кирилл Воронов", team: "Copper Owls", country: "🇩🇰", role: "AWPer", rating: 1.24,
    crosshair: { size: 1, gap: -2 }, mouse: { sensitivity: 2.1, zoomSensitivity: 0.85 }, resolution: "1920x1080",
    launch: "-novid -nojoy -freq 360 +fps_max 0", notable: [N.awpLong, N.native, N.holdsAlone] },
  { id: "Hadrix", realName: "Глеб Адриянов", team: "Copper Owls", country: "🇷🇺", role: "Rifler", rating: 1.17,
    crosshair: { size: 2, gap: -3, style: 5 }, mouse: { sensitivity: 1.95, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.spray, N.stretched, N.lurk] },
  { id: "Morvane", realName: "Марк Ванин", team: "Copper Owls", country: "🇵🇱", role: "IGL", rating: 1.05,
    crosshair: { size: 2.5, gap: -2 }, mouse: { dpi: 800, sensitivity: 1.25, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: "-novid -nojoy -threads 8 +fps_max 0", notable: [N.calls, N.utility, N.stretched] },
  { id: "Zelko", realName: "Зиновий Елкин", team: "Copper Owls", country: "🇸🇪", role: "Rifler", rating: 1.21,
    crosshair: { size: 1.5, gap: -3, color: 4 }, mouse: { sensitivity: 1.5, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.lowSens, N.spray, N.stretched] },
  { id: "Ferrim", realName: "Фёдор Римов", team: "Glass Harbor", country: "🇳🇴", role: "AWPer", rating: 1.16,
    crosshair: { size: 2, gap: -2 }, mouse: { sensitivity: 2.4, zoomSensitivity: 0.9 }, resolution: "1024x768",
    launch: "-novid -nojoy -high +fps_max 400", notable: [N.awpFlicks, N.stretched, N.minimalVideo] },
  { id: "Dovik", realName: "Давид Овчинников", team: "Glass Harbor", country: "🇺🇦", role: "Rifler", rating: 1.13,
    crosshair: { size: 1, gap: -2, dot: true }, mouse: { sensitivity: 1.7, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.dotCrosshair, N.spray, N.stretched] },
  { id: "Arnel", realName: "Арсений Нелидов", team: "Glass Harbor", country: "🇧🇾", role: "Support", rating: 1.07,
    crosshair: { size: 2, gap: -1 }, mouse: { sensitivity: 2.3, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: "-novid -nojoy +fps_max 400", notable: [N.utility, N.holdsAlone, N.stretched] },
  { id: "Wistan", realName: "Виктор Станевич", team: "Glass Harbor", country: "🇩🇪", role: "Rifler", rating: 1.18,
    crosshair: { size: 2, gap: -2 }, mouse: { sensitivity: 1.2, zoomSensitivity: 1, pollingRate: 2000 }, resolution: "1600x900",
    launch: "-novid -nojoy -freq 360 +fps_max 0", notable: [N.native, N.lowSens, N.spray] },
  { id: "Grelle", realName: "Григорий Ельцов", team: "Emberline", country: "🇫🇷", role: "AWPer", rating: 1.22,
    crosshair: { size: 1.5, gap: -3 }, mouse: { sensitivity: 2.8, zoomSensitivity: 0.95 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.awpLong, N.stretched, N.clutch] },
  { id: "Tovric", realName: "Тихон Оврицкий", team: "Emberline", country: "🇷🇺", role: "Rifler", rating: 1.15,
    crosshair: { size: 2, gap: -2, useAlpha: true }, mouse: { sensitivity: 2, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: "-novid -nojoy -high +fps_max 0", notable: [N.spray, N.stretched, N.staticCrosshair] },
  { id: "Embric", realName: "Эмиль Брицын", team: "Emberline", country: "🇪🇪", role: "IGL", rating: 1.09,
    crosshair: { size: 3, gap: -2 }, mouse: { sensitivity: 1.75, zoomSensitivity: 1 }, resolution: "1920x1080",
    launch: "-novid -nojoy -threads 8 +fps_max 400", notable: [N.calls, N.native, N.utility] },
  { id: "Nallo", realName: "Никита Аллоев", team: "Emberline", country: "🇰🇿", role: "AWPer", rating: 1.25,
    crosshair: { size: 2, gap: -3, color: 4 }, mouse: { sensitivity: 2.6, zoomSensitivity: 0.85 }, resolution: "1280x960",
    launch: PLAIN, notable: [N.awpFlicks, N.stretched, N.holdsAlone] },
  { id: "Jurrik", realName: "Юрий Рыкин", team: "Frostveil", country: "🇵🇱", role: "Rifler", rating: 1.2,
    crosshair: { size: 1, gap: -1 }, mouse: { dpi: 800, sensitivity: 0.85, zoomSensitivity: 1 }, resolution: "1280x960",
    launch: "-novid -nojoy -high -freq 360 +fps_max 0", notable: [N.lowSens, N.spray, N.stretched] },
  { id: "Ysolt", realName: "Ярослав Сольцев", team: "Frostveil", country: "🇸🇪", role: "Rifler", rating: 1.11,
    crosshair: { size: 2.5, gap: -3 }, mouse: { sensitivity: 2.2, zoomSensitivity: 1 }, resolution: "1024x768",
    launch: PLAIN, notable: [N.lurk, N.stretched, N.minimalVideo] },
  { id: "Rookvar", realName: "Родион Кварцев", team: "Frostveil", country: "🇳🇴", role: "AWPer", rating: 1.19,
    crosshair: { size: 2, gap: -2 }, mouse: { sensitivity: 2.9, zoomSensitivity: 0.9 }, resolution: "1280x960",
    launch: "-novid -nojoy +fps_max 400", notable: [N.awpLong, N.stretched, N.clutch] },
  { id: "Ulvane", realName: "Ульян Ванеев", team: "Frostveil", country: "🇩🇰", role: "Rifler", rating: 1.06,
    crosshair: { size: 1.5, gap: -2 }, mouse: { sensitivity: 1.4, zoomSensitivity: 1 }, resolution: "1920x1080",
    launch: PLAIN, notable: [N.native, N.spray, N.minimalVideo] },
];

export const BUILTIN_PRO_CARDS: readonly ProCard[] = ROWS.map(card);
