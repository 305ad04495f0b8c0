// Dates as the Russian locale writes them, in local time.

const two = (n: number) => String(n).padStart(2, "0");

/** DD.MM.YYYY */
export function russianDate(at: Date): string {
  return `${two(at.getDate())}.${two(at.getMonth() + 1)}.${at.getFullYear()}`;
}

/** DD.MM.YYYY, HH:MM:SS */
export function russianDateTime(at: Date): string {
  return `${russianDate(at)}, ${two(at.getHours())}:${two(at.getMinutes())}:${two(at.getSeconds())}`;
}
