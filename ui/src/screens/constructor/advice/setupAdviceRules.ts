// The advice rules: twenty conditional cards in evaluation order and one baseline card per tab.

import type { MouseFeel } from "../../../mouse/computeMouseFeel";
import type { ConstructorTabId } from "../constructorTabs";
import { compactCyanCrosshair, crosshairChange, fieldChanges, type AdviceChange } from "./adviceChanges";
import type { AdviceState, ShownText } from "./adviceTypes";

export interface AdviceRule {
  id: string;
  tab: ConstructorTabId;
  severity: "warning" | "tip";
  /** Absent for a baseline card, which is always shown on its tab. */
  when?: (s: AdviceState) => boolean;
  title: ShownText;
  text: ShownText;
  actionLabel?: string;
  /** The changes in the order they are made; null offers no fix. */
  fix?: (s: AdviceState) => AdviceChange[] | null;
}

const wholeEdpi = (feel: MouseFeel) => String(Math.round(feel.edpi));

/**
 * The sensitivity that makes 800 eDPI at the mouse's DPI, rounded to two decimals. The DPI is the
 * guarded one of the mouse feel (at least 1, the default when unreadable); nothing is written
 * unless the result is a finite number.
 */
export function sensitivityFor800Edpi({ feel }: AdviceState): AdviceChange[] | null {
  const sensitivity = Math.round((800 / feel.dpi) * 100) / 100;
  return Number.isFinite(sensitivity) ? fieldChanges("mouse", { sensitivity }) : null;
}

export const CONDITIONAL_RULES: readonly AdviceRule[] = [
  {
    id: "crosshair-static",
    tab: "crosshair",
    severity: "warning",
    when: ({ crosshair: c }) => c.style !== 4 && c.style !== 5,
    title: "Для соревновательной игры лучше статический прицел",
    text: "Dynamic-стили двигаются и дают лишний шум. Classic Static проще читать при spray и дальних дуэлях.",
    actionLabel: "Поставить Static",
    fix: (s) => [crosshairChange(compactCyanCrosshair(s.crosshair))],
  },
  {
    id: "crosshair-compact",
    tab: "crosshair",
    severity: "tip",
    when: ({ crosshair: c }) => c.size > 4 || c.thickness > 1.5 || c.dot,
    title: "Сделай прицел компактнее",
    text: "Большой размер, толстые линии или точка закрывают голову на дальней дистанции. Ориентир: size 1.5-2.5, thickness 0.5-1, без dot.",
    actionLabel: "Компактный пресет",
    fix: (s) => [crosshairChange(compactCyanCrosshair(s.crosshair))],
  },
  {
    id: "crosshair-color",
    tab: "crosshair",
    severity: "tip",
    when: ({ crosshair: c }) => c.color === 3,
    title: "Синий прицел часто теряется на темных участках",
    text: "Cyan, green или оранжевый RGB обычно заметнее на Mirage, Nuke и Ancient.",
    actionLabel: "Поставить Cyan",
    fix: (s) => [crosshairChange({ ...s.crosshair, color: 4 })],
  },
  {
    id: "radar-centered",
    tab: "hud",
    severity: "warning",
    when: ({ hud }) => hud.radarAlwaysCentered,
    title: "Радар лучше не центрировать постоянно",
    text: "cl_radar_always_centered 0 показывает больше карты вокруг позиции и помогает раньше видеть инфу по тиммейтам.",
    actionLabel: "Выключить centered",
    fix: () => fieldChanges("hud", { radarAlwaysCentered: false }),
  },
  {
    id: "radar-scale",
    tab: "hud",
    severity: "tip",
    when: ({ hud }) => hud.radarScale < 0.35 || hud.radarScale > 0.55,
    title: "Проверь масштаб радара",
    text: "Практичный диапазон для большинства карт: 0.35-0.50. Ниже сложно читать позиции, выше видно меньше карты.",
    actionLabel: "Поставить 0.40",
    fix: () => fieldChanges("hud", { radarScale: 0.4 }),
  },
  {
    id: "target-id",
    tab: "hud",
    severity: "tip",
    when: ({ hud }) => !hud.showTargetId,
    title: "Target ID полезен для быстрых решений",
    text: "Ник и HP над прицелом помогают быстрее понимать, кого ты видишь и можно ли добрать цель.",
    actionLabel: "Включить Target ID",
    fix: () => fieldChanges("hud", { showTargetId: true }),
  },
  {
    id: "mouse-accel",
    tab: "mouse",
    severity: "warning",
    when: ({ mouse }) => mouse.mouseAccel,
    title: "Ускорение мыши лучше выключить",
    text: "Accel ломает мышечную память: одинаковое движение руки дает разный поворот при разной скорости.",
    actionLabel: "Выключить accel",
    fix: () => fieldChanges("mouse", { mouseAccel: false }),
  },
  {
    id: "raw-input",
    tab: "mouse",
    severity: "warning",
    when: ({ mouse }) => !mouse.rawInput,
    title: "Raw input должен быть включен",
    text: "Так CS2 читает движение мыши напрямую и меньше зависит от настроек Windows.",
    actionLabel: "Включить raw input",
    fix: () => fieldChanges("mouse", { rawInput: true }),
  },
  {
    id: "edpi-range",
    tab: "mouse",
    severity: "tip",
    when: ({ feel }) => feel.edpi < 500 || feel.edpi > 1600,
    title: ({ feel }) => ["", wholeEdpi(feel), " eDPI выбивается из типичного диапазона"],
    text: "Многие rifler/AWP настройки лежат примерно в 700-1200 eDPI. Если часто перелетаешь цель или не успеваешь доводить прицел, начни с этого диапазона.",
    actionLabel: "800 eDPI",
    fix: sensitivityFor800Edpi,
  },
  {
    id: "zoom-sens",
    tab: "mouse",
    severity: "tip",
    when: ({ mouse }) => mouse.zoomSensitivity < 0.8 || mouse.zoomSensitivity > 1.2,
    title: "Zoom sensitivity лучше держать около 1.00",
    text: "Сильный множитель для AWP/Scout делает флики в зуме непохожими на обычную sensitivity.",
    actionLabel: "Поставить 1.00",
    fix: () => fieldChanges("mouse", { zoomSensitivity: 1 }),
  },
  {
    id: "ten-sec",
    tab: "sound",
    severity: "tip",
    when: ({ sound }) => sound.tenSecondWarningVolume === 0,
    title: "Оставь тихий 10-second warning",
    text: "Даже при выключенной музыке короткое предупреждение помогает по таймингу бомбы. Поставь 0.05-0.08, чтобы оно не мешало шагам.",
    actionLabel: "Поставить 0.06",
    fix: () => fieldChanges("sound", { tenSecondWarningVolume: 0.06 }),
  },
  {
    id: "music-off",
    tab: "sound",
    severity: "tip",
    when: ({ sound }) => sound.mvpVolume > 0 || sound.roundEndVolume > 0 || sound.roundStartVolume > 0,
    title: "Музыку раунда лучше убрать",
    text: "MVP/round start/round end не дают игровой информации и могут перекрывать тиммейтов или шаги.",
    actionLabel: "Убрать музыку",
    fix: () => fieldChanges("sound", { mvpVolume: 0, roundEndVolume: 0, roundStartVolume: 0 }),
  },
  {
    id: "vsync-off",
    tab: "video",
    severity: "warning",
    when: ({ video }) => video.vsync !== 0,
    title: "V-Sync добавляет задержку",
    text: "Для CS2 обычно лучше выключить V-Sync и контролировать плавность через FPS/reflex/драйвер.",
    actionLabel: "Выключить V-Sync",
    fix: () => fieldChanges("video", { vsync: 0 }),
  },
  {
    id: "fullscreen",
    tab: "video",
    severity: "tip",
    when: ({ video }) => video.displayMode !== 1,
    title: "Полный экран стабильнее для latency",
    text: "Fullscreen обычно дает меньше лишних прослоек compositor, чем окно или borderless.",
    actionLabel: "Поставить Fullscreen",
    fix: () => fieldChanges("video", { displayMode: 1 }),
  },
  {
    id: "reflex",
    tab: "video",
    severity: "tip",
    when: ({ video }) => video.lowLatency === 0,
    title: "Включи Reflex / Low Latency",
    text: "Если видеокарта поддерживает, режим Enabled + Boost снижает задержку при GPU-bound сценах.",
    actionLabel: "Enabled + Boost",
    fix: () => fieldChanges("video", { lowLatency: 2 }),
  },
  {
    id: "competitive-video",
    tab: "video",
    severity: "tip",
    when: ({ video }) => video.shadowQuality > 1 || video.msaaSamples > 0 || video.aoDetail > 0,
    title: "Competitive preset даст больше FPS",
    text: "Для рейтинга лучше снижать тени, AO и MSAA. Картинка проще, зато меньше input lag и просадок.",
    actionLabel: "Применить competitive",
    fix: () => fieldChanges("video", { shaderQuality: 0, textureDetail: 0, shadowQuality: 0, particleDetail: 0, aoDetail: 0, textureFilterQuality: 0, msaaSamples: 0, cmaaEnable: false, vsync: 0, lowLatency: 2 }),
  },
  {
    id: "autowepswitch",
    tab: "performance",
    severity: "warning",
    when: ({ game }) => game.autoWeaponSwitch,
    title: "Автоподбор оружия лучше выключить",
    text: "cl_autowepswitch может переключить оружие в неподходящий момент после подбора.",
    actionLabel: "Выключить",
    fix: () => fieldChanges("game", { autoWeaponSwitch: false }),
  },
  {
    id: "game-instructor",
    tab: "performance",
    severity: "tip",
    when: ({ game }) => !game.disableHints,
    title: "Отключи игровые подсказки",
    text: "gameinstructor_enable 0 убирает лишние подсказки, которые закрывают обзор.",
    actionLabel: "Отключить hints",
    fix: () => fieldChanges("game", { disableHints: true }),
  },
  {
    id: "team-info",
    tab: "performance",
    severity: "tip",
    when: ({ game }) => !game.teammateColorsShow || game.teamIdOverheadMode < 1,
    title: "Сделай инфу по тиммейтам заметнее",
    text: "Цвета тиммейтов и overhead ID помогают быстрее читать раунд, особенно в ретейках.",
    actionLabel: "Оптимизировать инфу",
    fix: () => fieldChanges("game", { teammateColorsShow: true, teamIdOverheadMode: 2 }),
  },
  {
    id: "fps-menu",
    tab: "performance",
    severity: "tip",
    when: ({ game }) => game.fpsMaxMenu > 60,
    title: "Ограничь FPS в меню",
    text: "fps_max_menu 30-60 снижает нагрев и шум, не влияя на игру.",
    actionLabel: "Поставить 60",
    fix: () => fieldChanges("game", { fpsMaxMenu: 60 }),
  },
];

export const BASELINES: Readonly<Record<ConstructorTabId, AdviceRule>> = {
  crosshair: {
    id: "crosshair-check-maps",
    tab: "crosshair",
    severity: "tip",
    title: "Проверь прицел на светлой и темной карте",
    text: "Хороший прицел виден на Mirage, Nuke и Ancient, но не закрывает голову на дальних углах. Если сомневаешься, начни с компактного cyan preset.",
    actionLabel: "Компактный Cyan",
    fix: (s) => [crosshairChange(compactCyanCrosshair(s.crosshair))],
  },
  hud: {
    id: "hud-radar-readability",
    tab: "hud",
    severity: "tip",
    title: "Главный ориентир HUD - читаемый радар",
    text: "Для матчмейкинга обычно удобны radar scale 0.40, icon scale около 0.60 и отключенный always centered. Так видно больше карты и ротации.",
    actionLabel: "Настроить радар",
    fix: () => fieldChanges("hud", { radarScale: 0.4, radarIconScaleMin: 0.6, radarAlwaysCentered: false }),
  },
  mouse: {
    id: "mouse-baseline",
    tab: "mouse",
    severity: "tip",
    title: ({ feel }) => ["Текущая чувствительность: ", wholeEdpi(feel), " eDPI"],
    text: ({ feel }) => [
      "Сейчас 360° занимает примерно ",
      feel.cm360.toFixed(1),
      " см. Если часто перелетаешь цель, снижай eDPI; если не успеваешь разворачиваться, поднимай маленькими шагами по 5-10%.",
    ],
  },
  sound: {
    id: "sound-baseline",
    tab: "sound",
    severity: "tip",
    title: "Звук лучше держать информативным",
    text: "Оставь шаги и 10-second warning, но убери музыку начала/конца раунда и MVP. Так меньше шума в клатчах и ретейках.",
    actionLabel: "Тихий competitive",
    fix: () => fieldChanges("sound", { tenSecondWarningVolume: 0.06, mvpVolume: 0, roundEndVolume: 0, roundStartVolume: 0 }),
  },
  video: {
    id: "video-baseline",
    tab: "video",
    severity: "tip",
    title: "Видео настраивай от стабильного frametime",
    text: "Для рейтинга важнее ровный FPS и низкая задержка, чем качество картинки. Отключи V-Sync, включи Reflex и убери тяжелые эффекты.",
    actionLabel: "Competitive video",
    fix: () => fieldChanges("video", { displayMode: 1, vsync: 0, shaderQuality: 0, shadowQuality: 0, particleDetail: 0, aoDetail: 0, msaaSamples: 0, lowLatency: 2 }),
  },
  performance: {
    id: "performance-baseline",
    tab: "performance",
    severity: "tip",
    title: "Убери автоматические помехи",
    text: "Автопереключение оружия и игровые подсказки могут мешать в раунде. FPS в меню лучше ограничить, чтобы не греть систему вне игры.",
    actionLabel: "Чистый матч",
    fix: () => fieldChanges("game", { autoWeaponSwitch: false, disableHints: true, fpsMaxMenu: 60 }),
  },
};
