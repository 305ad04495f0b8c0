// The actions offered under the bind editor, in order: caption and command.

export interface PaletteAction {
  label: string;
  action: string;
}

export const BIND_PALETTE: readonly PaletteAction[] = [
  { label: "Вперёд", action: "+forward" },
  { label: "Назад", action: "+back" },
  { label: "Влево", action: "+left" },
  { label: "Вправо", action: "+right" },
  { label: "Прыжок", action: "+jump" },
  { label: "Присесть", action: "+duck" },
  { label: "Идти", action: "+speed" },
  { label: "Выстрел", action: "+attack" },
  { label: "Зум / Alt", action: "+attack2" },
  { label: "Перезарядка", action: "+reload" },
  { label: "Использовать", action: "+use" },
  { label: "Бросить оружие", action: "drop" },
  { label: "Последнее оружие", action: "lastinv" },
  { label: "Флешка", action: "slot6" },
  { label: "Граната HE", action: "slot7" },
  { label: "Дым", action: "slot8" },
  { label: "Молотов", action: "slot9" },
  { label: "Приманка", action: "slot10" },
  { label: "Голосовой чат", action: "+voicerecord" },
  { label: "Чат", action: "messagemode" },
  { label: "Чат команды", action: "messagemode2" },
  { label: "Таблица счёта", action: "+showscores" },
  { label: "Консоль", action: "toggleconsole" },
  { label: "Меню покупки", action: "buymenu" },
  { label: "Пинг на карте", action: "player_ping" },
  { label: "Снаряжение", action: "show_loadout_toggle" },
  { label: "Слот 1 (Основное)", action: "slot1" },
  { label: "Слот 2 (Пистолет)", action: "slot2" },
  { label: "Слот 3 (Нож)", action: "slot3" },
  { label: "Скриншот", action: "screenshot" },
  { label: "Замутить", action: "mute" },
  { label: "Очистить декали", action: "r_cleardecals" },
];
