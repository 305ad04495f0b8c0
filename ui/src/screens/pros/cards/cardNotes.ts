// The notes of the built-in cards; each has its English phrase in the dictionary (i18n/phrases/pros.ts).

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
