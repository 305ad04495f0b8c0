// The pro-settings site the cards and the import read from: build settings
// (VITE_PROSETTINGS_PLAYERS_BASE, VITE_PROSETTINGS_SITE_NAME) whose default names
// the same host as the back end's VARNHOLT_PROSETTINGS_HOST default.

export interface ProSettingsSite {
  /** The address of the site's player pages, ending in "/players/". */
  playersBase: string;
  /** The site's name as the texts show it. */
  siteName: string;
}

const BUILT_PLAYERS_BASE = import.meta.env.VITE_PROSETTINGS_PLAYERS_BASE || "https://prosettings.example/players/";

function hostOf(address: string): string {
  try {
    return new URL(address).host;
  } catch {
    return address;
  }
}

const BUILT_SITE: ProSettingsSite = {
  playersBase: BUILT_PLAYERS_BASE,
  siteName: import.meta.env.VITE_PROSETTINGS_SITE_NAME || hostOf(BUILT_PLAYERS_BASE),
};

declare global {
  interface Window {
    /** Set only by the real-window tests, which serve the site on a loopback port chosen at run time. */
    __VARNHOLT_TEST_PROSETTINGS_SITE__?: ProSettingsSite;
  }
}

function testSite(): ProSettingsSite | null {
  const site = typeof window === "undefined" ? undefined : window.__VARNHOLT_TEST_PROSETTINGS_SITE__;
  return site && typeof site.playersBase === "string" && typeof site.siteName === "string" ? site : null;
}

/** Read at each use, so a test can point a running page at its own server. */
export function proSettingsSite(): ProSettingsSite {
  return testSite() ?? BUILT_SITE;
}
