// How a backup's time and size are shown.

/**
 * Local date and time of a creation time in unix seconds. A text that does not start with
 * a number, or starts with 0, is shown as it is (so "unknown" stays "unknown").
 */
export function formatBackupDate(createdAt: string, locale: string): string {
  const seconds = Number.parseInt(createdAt, 10);
  if (!seconds) return createdAt;
  return new Date(seconds * 1000).toLocaleString(locale, {
    day: "2-digit",
    month: "2-digit",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
  });
}

/** Bytes below 1024, otherwise kilobytes with one decimal (also beyond a megabyte). */
export function formatBackupSize(bytes: number): string {
  return bytes < 1024 ? `${bytes} B` : `${(bytes / 1024).toFixed(1)} KB`;
}
