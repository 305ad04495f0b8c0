/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_UPDATE_SITE?: string;
  readonly VITE_PROSETTINGS_PLAYERS_BASE?: string;
  readonly VITE_PROSETTINGS_SITE_NAME?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
