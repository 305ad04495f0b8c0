// A moment written in an interface locale: "16.12.2026, 01:02:03" in Russian, "12/16/2026, 01:02:03 AM" in English.

const DATE_TIME: Intl.DateTimeFormatOptions = {
  day: "2-digit",
  month: "2-digit",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
  second: "2-digit",
};

export const localeDateTime = (at: Date, locale: string) => at.toLocaleString(locale, DATE_TIME);
