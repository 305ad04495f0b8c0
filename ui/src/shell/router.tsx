import { useSyncExternalStore, type AnchorHTMLAttributes, type MouseEvent } from "react";

// The page's client-side routes: the address bar's path, changed by the page's own links without
// loading the page again, and by the history's back and forward.

const listeners = new Set<() => void>();
const notify = () => listeners.forEach((listener) => listener());

function subscribe(listener: () => void) {
  if (listeners.size === 0) window.addEventListener("popstate", notify);
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
    if (listeners.size === 0) window.removeEventListener("popstate", notify);
  };
}

const currentPath = () => window.location.pathname;

/** The current path; the caller renders again when it changes. */
export function usePathname(): string {
  return useSyncExternalStore(subscribe, currentPath);
}

/** Shows another path of the page and adds it to the history; the current one is not added twice. */
export function navigate(path: string): void {
  if (path === currentPath()) return;
  window.history.pushState(null, "", path);
  notify();
}

/** The route a path selects: routes match without regard to case or a trailing "/". */
export function routeOf(pathname: string): string {
  const trimmed = pathname.replace(/\/+$/, "");
  return trimmed === "" ? "/" : trimmed.toLowerCase();
}

type LinkProps = { to: string } & AnchorHTMLAttributes<HTMLAnchorElement>;

/** A link to a path of the page; a click with a modifier key or another button is left to the browser. */
export function Link({ to, onClick, ...rest }: LinkProps) {
  const follow = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    const plain = event.button === 0 && !(event.metaKey || event.altKey || event.ctrlKey || event.shiftKey);
    if (event.defaultPrevented || !plain) return;
    event.preventDefault();
    navigate(to);
  };
  return <a {...rest} href={to} onClick={follow} />;
}
