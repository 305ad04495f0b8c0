// The desktop host's page-side internals, a frozen global the host injects into the
// app's top frame before any page script runs. Absent in an ordinary browser, where
// the bridge answers sample values instead.

export interface PhysicalPosition {
  x: number;
  y: number;
}

export interface PhysicalSize {
  width: number;
  height: number;
}

export interface Monitor {
  name: string | null;
  scaleFactor: number;
  position: PhysicalPosition;
  size: PhysicalSize;
  workArea: { position: PhysicalPosition; size: PhysicalSize };
}

export interface HostWindow {
  currentMonitor(): Promise<Monitor | null>;
  /** Logical pixels. */
  setSize(width: number, height: number): Promise<unknown>;
  center(): Promise<unknown>;
  show(): Promise<unknown>;
  minimize(): Promise<unknown>;
  /** Ends the application. */
  close(): Promise<unknown>;
}

export interface DialogOptions {
  directory?: boolean;
  title?: string;
  multiple?: boolean;
  defaultPath?: string;
}

export interface HostEvent {
  event: string;
  id: number;
  payload: unknown;
}

export interface HostInternals {
  /** Rejects with the error text as a plain string. */
  invoke(command: string, args?: object): Promise<unknown>;
  listen(event: string, handler: (event: HostEvent) => void): Promise<() => Promise<void>>;
  currentWindow(): HostWindow;
  openDialog(options?: DialogOptions): Promise<string | string[] | null>;
  /** Opens an address with the system's default handler. */
  openExternal(url: string): Promise<unknown>;
}

declare global {
  interface Window {
    __VARNHOLT_HOST__?: HostInternals;
  }
}

/** Marks an element as a window drag region; buttons, links and fields inside stay clickable. */
export const DRAG_REGION_ATTRIBUTE = "data-varnholt-drag-region";
/** Keeps an element inside a drag region clickable. */
export const NO_DRAG_ATTRIBUTE = "data-varnholt-no-drag";

export function hostInternals(): HostInternals | undefined {
  return typeof window === "undefined" ? undefined : window.__VARNHOLT_HOST__;
}

/** Fixed for the life of the page. */
export const isDesktopShell: boolean = typeof window !== "undefined" && "__VARNHOLT_HOST__" in window;
