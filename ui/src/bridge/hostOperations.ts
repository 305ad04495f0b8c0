import { hostInternals, isDesktopShell, type DialogOptions, type HostWindow, type Monitor } from "./host";

/** The window that shows the page, or null outside the desktop shell. */
export function currentWindow(): HostWindow | null {
  return isDesktopShell ? (hostInternals()?.currentWindow() ?? null) : null;
}

export async function currentMonitor(): Promise<Monitor | null> {
  return (await currentWindow()?.currentMonitor()) ?? null;
}

/** The host's file dialog: the chosen path, or null when cancelled or outside the desktop shell. */
export async function openDialog(options: DialogOptions): Promise<string | string[] | null> {
  const host = hostInternals();
  return isDesktopShell && host ? host.openDialog(options) : null;
}

/** Opens an address with the system's default handler (a new browser tab outside the shell). */
export async function openExternal(url: string): Promise<void> {
  const host = hostInternals();
  if (isDesktopShell && host) {
    await host.openExternal(url);
    return;
  }
  window.open(url, "_blank", "noopener,noreferrer");
}

export type Unlisten = () => void;

/** Subscribes to a back-end event from any sender; outside the shell nothing ever arrives. */
export async function listen(event: string, handler: (payload: unknown) => void): Promise<Unlisten> {
  const host = hostInternals();
  if (!isDesktopShell || !host) return () => {};
  const stop = await host.listen(event, (message) => handler(message.payload));
  // A subscription the host already dropped has nothing left to end.
  return () => void stop().catch(() => {});
}

export const CONFIG_CHANGED_EVENT = "cs2://config-changed";

/** The desktop host's word on a download of the page: where it saved the file, or why it did not. */
export type HostDownloadOutcome = { name: string; path: string } | { name: string; error: string };

/** The window event the host raises when a download of the page is saved or has failed. */
export const HOST_DOWNLOAD_EVENT = "varnholt-download";

/** Calls `handler` with every outcome from now on; answers the way to stop. */
export function onHostDownload(handler: (outcome: HostDownloadOutcome) => void): () => void {
  const listener = (event: Event) => handler((event as CustomEvent<HostDownloadOutcome>).detail);
  window.addEventListener(HOST_DOWNLOAD_EVENT, listener);
  return () => window.removeEventListener(HOST_DOWNLOAD_EVENT, listener);
}
