import { Download, FolderOpen, Play, RotateCcw, Upload } from "lucide-react";
import type { ReactNode } from "react";
import { CONSTRUCTOR_TABS, type ConstructorTabId } from "./constructorTabs";

interface Props {
  tab: ConstructorTabId;
  onTab: (tab: ConstructorTabId) => void;
  gameFound: boolean;
  configHeld: boolean;
  loading: boolean;
  writing: boolean;
  onImportProfile: () => void;
  onExportProfile: () => void;
  onLoadFromCs2: () => void;
  onReset: () => void;
  onApplyAll: () => void;
}

const actionClass =
  "inline-flex h-8 items-center gap-1.5 rounded-md border px-2.5 text-sm hover:bg-muted disabled:pointer-events-none disabled:opacity-50";

function Action(props: { title: string; onClick: () => void; disabled?: boolean; primary?: boolean; children: ReactNode; label?: string }) {
  return (
    <button
      type="button"
      title={props.title}
      aria-label={props.label}
      onClick={props.onClick}
      disabled={props.disabled}
      className={props.primary ? `${actionClass} border-primary bg-primary text-primary-foreground hover:bg-primary/90` : actionClass}
    >
      {props.children}
    </button>
  );
}

export function ConstructorToolbar(props: Props) {
  const notFound = "CS2 не найден";
  return (
    <div className="flex flex-wrap items-center gap-2">
      <div role="tablist" aria-label="Конструктор" className="flex flex-wrap gap-1 rounded-lg border bg-card/60 p-1">
        {CONSTRUCTOR_TABS.map(({ id, label, icon: Icon }) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={props.tab === id}
            onClick={() => props.onTab(id)}
            className={`inline-flex h-8 items-center gap-1.5 rounded-md px-3 text-sm ${
              props.tab === id ? "bg-primary/15 text-primary" : "text-muted-foreground hover:text-foreground"
            }`}
          >
            <Icon aria-hidden className="size-4" />
            {label}
          </button>
        ))}
      </div>
      <div className="ml-auto flex flex-wrap items-center gap-2">
        <Action title="Загрузить профиль из файла (.cs2profile.json)" onClick={props.onImportProfile}>
          <FolderOpen aria-hidden className="size-4" />
          Профиль
        </Action>
        <Action
          title="Сохранить профиль в файл (.cs2profile.json)"
          label="Сохранить профиль в файл (.cs2profile.json)"
          onClick={props.onExportProfile}
        >
          <Download aria-hidden className="size-4" />
        </Action>
        <Action
          title={props.gameFound ? "Загрузить текущие настройки из CS2" : notFound}
          onClick={props.onLoadFromCs2}
          disabled={props.loading || !props.gameFound}
        >
          <Upload aria-hidden className="size-4" />
          Загрузить из CS2
        </Action>
        <Action
          title="Сбросить локальные изменения, которые еще не записаны в CS2"
          onClick={props.onReset}
          disabled={!props.configHeld && !props.gameFound}
        >
          <RotateCcw aria-hidden className="size-4" />
          Сбросить
        </Action>
        <Action
          title={props.gameFound ? "Предпросмотр и запись autoexec.cfg" : notFound}
          onClick={props.onApplyAll}
          disabled={props.writing || !props.gameFound}
          primary
        >
          <Play aria-hidden className="size-4" />
          Применить всё
        </Action>
      </div>
    </div>
  );
}
