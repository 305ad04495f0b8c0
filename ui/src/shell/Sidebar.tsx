import { Link, useLocation } from "react-router-dom";
import { useTranslation } from "react-i18next";
import { DRAG_REGION_ATTRIBUTE } from "../bridge/host";
import { APP_VERSION } from "../update/version";
import { NAV_ENTRIES } from "./navigation";
import { SidebarLogo } from "./SidebarLogo";
import { StatusBadge } from "../notices/StatusBadge";

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: "" };

/** Narrow (icons) below 1280 px of window width, wide (labels and badges) from there on. */
export function Sidebar() {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  return (
    <nav className="flex w-16 shrink-0 flex-col border-r border-white/10 bg-[#030814]/95 text-slate-400 xl:w-64">
      <div {...dragRegion} className="flex items-center gap-3 px-3 py-4">
        <div className="size-10 shrink-0 overflow-hidden rounded-lg border border-white/10">
          <SidebarLogo />
        </div>
        <div className="hidden min-w-0 xl:block">
          <div className="font-semibold text-white">Varnholt</div>
          <div className="text-xs text-slate-400">Precision Control</div>
        </div>
      </div>
      <ul className="flex-1 space-y-1 px-2">
        {NAV_ENTRIES.map(({ path, labelKey, Icon, status }) => {
          const isActive = pathname === path;
          const label = t(labelKey);
          return (
            <li key={path}>
              <Link
                to={path}
                aria-current={isActive ? "page" : undefined}
                className={`flex items-center gap-3 rounded-lg border px-3 py-2 text-sm transition-colors ${
                  isActive
                    ? "border-brand-orange bg-gradient-to-r from-brand-orange/20 to-brand-cyan/20 text-white"
                    : "border-transparent hover:text-brand-cyan"
                }`}
              >
                <Icon aria-hidden className={`size-5 shrink-0 ${isActive ? "text-brand-orange" : ""}`} />
                {/* Narrow, the label is read but not drawn; wide, the link reads as drawn, badge included. */}
                <span className="sr-only flex-1 truncate xl:not-sr-only">{label}</span>
                <span className="hidden xl:inline">
                  <StatusBadge status={status} compact />
                </span>
              </Link>
            </li>
          );
        })}
      </ul>
      <footer className="hidden px-4 py-3 text-xs text-slate-400 xl:block">
        Varnholt <span>v{APP_VERSION}</span>
      </footer>
    </nav>
  );
}
