// Phrases of the dashboard.

import type { PatternList } from "../phrasePatterns";

const phrases: ReadonlyArray<readonly [string, string]> = [
  ["общий cfg", "shared cfg"],
  ["Загрузка конфига...", "Loading config..."],
  ["Конфиг прицела не загружен", "Crosshair config not loaded"],
  ["CS2 не обнаружен", "CS2 not detected"],
  ["Конфиги", "Configs"],
  ["Это статус чтения cfg/vcfg, не обещание что autoexec выполнен в игре.", "This is the status of reading cfg/vcfg, not a promise that the autoexec ran in the game."],
  ["Профиль Steam", "Steam profile"],
  ["Укажите папку Counter-Strike 2 вручную, если игра установлена не в стандартной библиотеке Steam.", "Choose the Counter-Strike 2 folder yourself if the game is not installed in the standard Steam library."],
  ["Профили Steam", "Steam profiles"],
  ["Быстрый статус CS2, железа и основных игровых параметров.", "Quick status of CS2, hardware and the main game settings."],
  ["Наибольшая частота ядер, которую сообщает система (cpufreq), а не текущая idle-нагрузка.", "The cores' highest frequency as the system reports it (cpufreq), not the current idle load."],
  ["всего", "total"],
  ["Ошибка загрузки данных железа", "Error loading hardware data"],
  ["Видеокарта не найдена", "No graphics card found"],
  ["RAM и накопители", "RAM and drives"],
  ["Ошибка загрузки данных", "Error loading data"],
  ["см", "cm"],
  ["Коврик", "Mouse pad"],
  ["Размер оборота не зависит от разрешения. Разрешение меняет картинку на экране, а cm/360 задают DPI, sensitivity и m_yaw.", "The size of a turn does not depend on the resolution. The resolution changes the picture on screen; cm/360 is set by DPI, sensitivity and m_yaw."],
  ["Укажите папку Counter-Strike 2", "Choose the Counter-Strike 2 folder"],
  ["полный экран", "fullscreen"],
  ["без рамки", "borderless"],
  ["окно", "windowed"],
  ["читаем данные железа", "reading hardware data"],
  ["Steam Cloud без предупреждений", "Steam Cloud without warnings"],
];

export default phrases;

/** Phrases with inserted values; {{n}} marks a value. */
export const patterns: PatternList = [
  ["{{0}} свободно, занято около {{1}}%", "{{0}} free, about {{1}}% used"],
];
