// The notes of the built-in cards; each has its English phrase in the dictionary.

export const NOTES = {
  stretched: "Играет на растянутом 4:3",
  native: "Нативное 16:9 ради обзора",
  lowSens: "Низкая чувствительность и широкие движения рукой",
  staticCrosshair: "Статичный классический прицел без обводки",
  dotCrosshair: "Прицел с точкой в центре",
  entry: "Первым заходит на точку",
  awpLong: "Стабильная AWP на дальних дистанциях",
  awpFlicks: "Быстрые флики с AWP",
  calls: "Коллит за всю команду и меняет тактику по ходу карты",
  utility: "Гранаты и флешки для команды",
  holdsAlone: "Держит позицию в одиночку",
  spray: "Точный контроль спрея",
  clutch: "Сильный в клатчах",
  lurk: "Лурк в поздней фазе раунда",
  minimalVideo: "Минимальная графика ради FPS",
} as const;

export const NOTE_PHRASES: ReadonlyArray<readonly [string, string]> = [
  [NOTES.stretched, "Plays stretched 4:3"],
  [NOTES.native, "Native 16:9 for the wider view"],
  [NOTES.lowSens, "Low sensitivity and wide arm movements"],
  [NOTES.staticCrosshair, "Static classic crosshair without outline"],
  [NOTES.dotCrosshair, "Crosshair with a centre dot"],
  [NOTES.entry, "First into the site"],
  [NOTES.awpLong, "Steady AWP at long range"],
  [NOTES.awpFlicks, "Fast AWP flicks"],
  [NOTES.calls, "Calls for the whole team and adapts tactics during the map"],
  [NOTES.utility, "Grenades and flashes for the team"],
  [NOTES.holdsAlone, "Holds a position alone"],
  [NOTES.spray, "Precise spray control"],
  [NOTES.clutch, "Strong in clutches"],
  [NOTES.lurk, "Lurks late in the round"],
  [NOTES.minimalVideo, "Minimal graphics for FPS"],
];
