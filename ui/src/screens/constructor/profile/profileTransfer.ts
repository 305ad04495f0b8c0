// How a profile leaves and enters the page: a download, and the system's file chooser.

/** Offers the text as a file download; where it lands is the web view's choice. */
export function exportProfile(text: string, fileName: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.style.display = "none";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

/** The chooser counts as cancelled when no file arrived this long after the window regains focus. */
export const CHOOSER_CANCEL_MS = 300;

/** A failed pick; an empty message means the chooser was cancelled. */
export class ProfilePickError extends Error {}

/** Lets the user choose one .json file and resolves with its text. */
export function pickProfileFile(): Promise<string> {
  return new Promise((resolve, reject) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json";
    input.style.display = "none";
    // In the document while the chooser is open, as the download link is.
    document.body.append(input);
    let settled = false;
    const finish = (outcome: () => void) => {
      if (settled) return;
      settled = true;
      window.removeEventListener("focus", onFocus);
      input.remove();
      outcome();
    };
    const onFocus = () =>
      setTimeout(() => {
        if (!input.files?.length) finish(() => reject(new ProfilePickError("")));
      }, CHOOSER_CANCEL_MS);
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      if (!file) {
        finish(() => reject(new ProfilePickError("Файл не выбран")));
        return;
      }
      finish(() =>
        file.text().then(resolve, () => reject(new ProfilePickError("Ошибка чтения файла"))),
      );
    });
    window.addEventListener("focus", onFocus);
    input.click();
  });
}
