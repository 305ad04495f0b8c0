// Texts of the application frame in both languages; {{version}} is filled in unescaped.

export const en = {
  "common": {
    "minimize": "Minimize",
    "close": "Close",
    "download": "Download",
    "language": "Language"
  },
  "nav": {
    "dashboard": "Dashboard",
    "constructor": "Constructor",
    "binds": "Binds",
    "pros": "Pro Players",
    "analyzer": "Analyzer",
    "hardware": "Hardware",
    "optimizer": "Optimizer",
    "settings": "Settings"
  },
  "update": {
    "title": "Varnholt {{version}} is available",
    "description": "Download the new portable utility and run it directly."
  },
  "settings": {
    "title": "Settings",
    "appearance": "Appearance",
    "languageTitle": "Application language",
    "languageText": "The first launch follows your system language. You can override it here.",
    "russian": "Russian",
    "english": "English"
  }
};

export const ru: typeof en = {
  "common": {
    "minimize": "Свернуть",
    "close": "Закрыть",
    "download": "Скачать",
    "language": "Язык"
  },
  "nav": {
    "dashboard": "Обзор",
    "constructor": "Конструктор",
    "binds": "Бинды",
    "pros": "Про-игроки",
    "analyzer": "Анализатор",
    "hardware": "Железо",
    "optimizer": "Оптимизация",
    "settings": "Настройки"
  },
  "update": {
    "title": "Доступна Varnholt {{version}}",
    "description": "Скачай новую portable-утилиту и запускай ее напрямую."
  },
  "settings": {
    "title": "Настройки",
    "appearance": "Внешний вид",
    "languageTitle": "Язык приложения",
    "languageText": "Первый запуск берет язык системы. Здесь можно переопределить его вручную.",
    "russian": "Русский",
    "english": "English"
  }
};
