/** The text of a failure: an Error's message, else the thrown value as text (command errors are strings). */
export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : String(error);
}
