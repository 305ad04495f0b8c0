// Phrases of the settings screen.

import type { PatternList } from "../phrasePatterns";

const phrases: ReadonlyArray<readonly [string, string]> = [
  ["Копировать", "Copy"],
  ["Пропустить вступительный видеоролик Valve", "Skip the Valve intro video"],
  ["Отключить поддержку джойстика (меньше CPU)", "Disable joystick support (less CPU)"],
  ["Автозапуск autoexec.cfg при старте CS2", "Run autoexec.cfg when CS2 starts"],
  ["Снять лимит FPS в игре", "Lift the in-game FPS limit"],
  ["Высокий приоритет процесса cs2.exe", "High priority for the cs2.exe process"],
  ["Количество рабочих потоков (подберите сами)", "Number of worker threads (pick your own)"],
  ["Принудительная частота обновления (замените на свою)", "Forced refresh rate (replace with yours)"],
  ["Запуск в полноэкранном режиме", "Start in fullscreen mode"],
  ["Запуск в оконном режиме", "Start in windowed mode"],
  ["Предзагрузить все модели/текстуры", "Preload all models/textures"],
  ["Tickrate для офлайн-серверов (128 tick)", "Tickrate for offline servers (128 tick)"],
  ["Разрешить сторонний оверлей (для Overwolf и др.)", "Allow a third-party overlay (for Overwolf etc.)"],
  ["Графика", "Graphics"],
  ["Прочее", "Other"],
  ["Папка конфигов", "Config folder"],
  ["Userdata конфиги", "Userdata configs"],
  ["Опция", "Option"],
  ["обязательна, иначе autoexec.cfg не применится.", "is required, otherwise autoexec.cfg will not apply."],
  ["Нажми «Сохранить в Steam» чтобы применить автоматически.", "Press \"Save to Steam\" to apply it automatically."],
  ["CS2 не найден — скопируй вручную в Steam → Библиотека → CS2 → Свойства.", "CS2 not found — copy it by hand into Steam → Library → CS2 → Properties."],
  ["Текущие в Steam:", "Current in Steam:"],
  ["(пусто)", "(empty)"],
  ["рек.", "rec."],
  ["Результат:", "Result:"],
  ["Нет выбранных опций", "No options chosen"],
  ["Сохранить в Steam", "Save to Steam"],
  ["CS2 не найден — невозможно сохранить launch options", "CS2 not found — cannot save launch options"],
  ["Launch options сохранены в Steam!", "Launch options saved to Steam!"],
  ["В Steam ещё нет профиля CS2 (userdata/<id>/730) — запустите CS2 один раз и сохраните снова", "Steam has no CS2 profile yet (userdata/<id>/730) — start CS2 once and save again"],
  ["Steam запущен — закройте Steam и сохраните снова", "Steam is running — close Steam and save again"],
  ["Ошибка сохранения:", "Save error:"],
  ["Создаются автоматически перед каждой записью конфига из Конструктора, Биндов или Про-игроков", "Created automatically before every config write from the Constructor, Binds or Pro Players"],
  ["Применить конфиг из Конструктора или Про-игроков, чтобы создать первую копию", "Apply a config from the Constructor or Pro Players to create the first copy"],
  ["Восстановлено из", "Restored from"],
  ["Приложенине", "Appplication"],
  ["Прилога будет лагать передеть- достаточно будет для тестов", "The app will lag, redo it — good enough for tests"],
  ["Версия", "Version"],
  ["Платформа", "Platform"],
  ["Автор", "Author"],
  ["Команда", "Team"],
];

export default phrases;

/** Phrases with inserted values; {{n}} marks a value. */
export const patterns: PatternList = [
  ["Ошибка сохранения: {{data}}", "Save error: {{data}}"],
  ["Восстановлено из {{data}}", "Restored from {{data}}"],
];
