import { hostInternals, isDesktopShell } from "./host";

export type CommandArgs = Record<string, unknown>;

/** Sends one command to the back end; rejects with the command's error text unchanged. */
export function invokeCommand<T>(command: string, args: CommandArgs = {}): Promise<T> {
  const host = hostInternals();
  if (!isDesktopShell || !host) {
    return Promise.reject(new Error(`Command ${command} needs the desktop shell`));
  }
  return host.invoke(command, args) as Promise<T>;
}

/** Drops keys the caller left undefined; null stays, the back end reads it as absent. */
export function argsOf(entries: CommandArgs): CommandArgs {
  return Object.fromEntries(Object.entries(entries).filter(([, value]) => value !== undefined));
}
