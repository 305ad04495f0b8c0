import { Suspense, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Outlet, useLocation } from "react-router-dom";
import { Toaster } from "sonner";
import { i18n } from "../i18n/i18n";
import { startRuntimeTranslator } from "../i18n/runtimeTranslator";
import { useThemeStore } from "../stores/themeStore";
import { UpdateBanner } from "../update/UpdateBanner";
import type { UpdateManifest } from "../update/updateCheck";
import { startUpdateNotice } from "../update/updateNotice";
import { ScreenLoading } from "./ScreenLoading";
import { ShellBackdrop } from "./ShellBackdrop";
import { Sidebar } from "./Sidebar";
import { afterWindowShown, shellIsRendered, startStartupTasks } from "./startupTasks";
import { TitleBar } from "./TitleBar";

export const TOAST_MS = 4000;

/** The frame around every screen; runs the start-up tasks on its first mount. */
export function AppLayout() {
  const [update, setUpdate] = useState<UpdateManifest | null>(null);
  const theme = useThemeStore((s) => s.theme);
  const { i18n: react } = useTranslation();
  const { pathname } = useLocation();
  const content = useRef<HTMLElement>(null);

  useEffect(() => {
    startStartupTasks();
    const download = i18n.t("common.download");
    afterWindowShown(() => void startUpdateNotice(setUpdate, download));
  }, []);

  useLayoutEffect(() => {
    document.documentElement.classList.toggle("light", theme === "light");
  }, [theme]);

  // Before the browser draws: a new screen is never shown untranslated for a frame.
  useLayoutEffect(() => startRuntimeTranslator(document.body, react.language), [react.language, pathname]);
  useLayoutEffect(() => shellIsRendered(), []);
  // The content area is shared by the screens: each one opens at its top.
  useLayoutEffect(() => {
    content.current?.scrollTo(0, 0);
  }, [pathname]);

  return (
    <>
      <ShellBackdrop />
      <div className="relative flex h-screen w-screen overflow-hidden">
        <Sidebar />
        <div className="flex min-w-0 flex-1 flex-col">
          <TitleBar />
          {update && <UpdateBanner manifest={update} />}
          <main ref={content} className="flex-1 overflow-auto p-6">
            <Suspense fallback={<ScreenLoading />}>
              <Outlet />
            </Suspense>
          </main>
        </div>
      </div>
      <Toaster position="bottom-right" visibleToasts={3} duration={TOAST_MS} richColors />
    </>
  );
}
