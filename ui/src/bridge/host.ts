// The desktop host's page-side internals, injected before the page's scripts run.
// Absent in an ordinary browser, where the bridge answers sample values instead.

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
  setSize(width: number, height: number): Promise<void>;
  center(): Promise<void>;
  show(): Promise<void>;
  minimize(): Promise<void>;
  close(): Promise<void>;
  currentMonitor(): Promise<Monitor | null>;
}

export interface DialogOptions {
  directory?: boolean;
  title?: string;
}

export interface HostInternals {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
  currentWindow(): HostWindow;
  openDialog(options: DialogOptions): Promise<string | null>;
  openExternal(url: string): Promise<void>;
}

declare global {
  interface Window {
    __VARNHOLT_HOST__?: HostInternals;
  }
}

export function hostInternals(): HostInternals | undefined {
  return typeof window === "undefined" ? undefined : window.__VARNHOLT_HOST__;
}

/** Fixed for the life of the page: the host injects its object before any script runs. */
export const isDesktopShell: boolean = hostInternals() !== undefined;
