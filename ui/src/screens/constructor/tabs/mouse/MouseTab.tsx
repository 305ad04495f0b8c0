import { Crosshair, Mouse, ZoomIn } from "lucide-react";
import { useState, type ReactNode } from "react";
import { computeMouseFeel } from "../../../../mouse/computeMouseFeel";
import { dpiFromText } from "../../../../mouse/dpiConversion";
import { DEFAULT_MOUSE, MOUSE_TABLE } from "../../../../stores/gameSettings/sections";
import type { SettingDescriptor } from "../../../../stores/gameSettings/settingDescriptor";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { listingLines } from "../../../../autoexec/autoexecLayout";
import { ConfigListing } from "../ConfigListing";
import { HelpTip, PanelSection, ResetButton, resetSection } from "../PanelSection";
import { SettingSlider } from "../SettingControls";
import { WholeNumberBox } from "../../../../fields/WholeNumberBox";
import { DpiConverter } from "./DpiConverter";
import { DpiPresets } from "./DpiPresets";
import { PadSimulation } from "./PadSimulation";
import { KEYBOARD_SCROLL } from "../../../../keyboard/keyboardScroll";

/** The whole number typed, clamped to the setting's range; its default when unreadable. */
const wholeWithin =
  ({ range, default: fallback }: SettingDescriptor<number>) =>
  (text: string) => {
    const whole = Math.trunc(Number.parseFloat(text));
    return Number.isFinite(whole) ? Math.min(range!.max, Math.max(range!.min, whole)) : fallback;
  };
const readPadWidth = wholeWithin(MOUSE_TABLE.mousepadWidthCm);
const readPadHeight = wholeWithin(MOUSE_TABLE.mousepadHeightCm);

/** A number box of a mouse setting that the game does not hold, with its range and label. */
function MouseNumberBox(props: { field: "myDpi" | "mousepadWidthCm" | "mousepadHeightCm"; read: (text: string) => number; onChange: (value: number) => void }) {
  const setting = MOUSE_TABLE[props.field];
  const value = useGameSettingsStore((s) => s.mouse[props.field]);
  const { min, max, step } = setting.range!;
  return <WholeNumberBox label={setting.label!} value={value} min={min} max={max} step={step} read={props.read} onChange={props.onChange} />;
}

function SettingCard(props: { title: string; command?: string; description: string; tip: string; children: ReactNode }) {
  return (
    <div className="space-y-2 rounded-md border bg-background/40 p-3">
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
        <span className="text-sm font-medium">{props.title}</span>
        {props.command && <code className="break-all rounded bg-muted px-1.5 font-mono text-[10px] text-primary">{props.command}</code>}
        <span className="ml-auto">
          <HelpTip text={props.tip} />
        </span>
      </div>
      <p className="text-xs text-muted-foreground">{props.description}</p>
      {props.children}
    </div>
  );
}

function Row({ label, value }: { label: string; value: ReactNode }) {
  return (
    <div className="flex justify-between font-mono text-xs">
      <span className="text-muted-foreground">{label}</span>
      <span>{value}</span>
    </div>
  );
}

function Tile({ icon, title, value, note }: { icon: ReactNode; title: string; value: string; note: string }) {
  return (
    <div className="rounded-md border bg-background/40 p-3">
      <div className="flex items-center gap-1 text-xs text-muted-foreground">
        {icon}
        {title}
      </div>
      <div className="font-mono text-lg font-semibold">{value}</div>
      <div className="text-xs text-muted-foreground">{note}</div>
    </div>
  );
}

export function MouseTab() {
  const mouse = useGameSettingsStore((s) => s.mouse);
  const setMouse = useGameSettingsStore((s) => s.setMouse);
  const [currentDpi, setCurrentDpi] = useState(mouse.myDpi);
  const [newDpi, setNewDpi] = useState(400);
  const feel = computeMouseFeel(mouse);

  const writeDpi = (dpi: number) => {
    setMouse("myDpi", dpi);
    setCurrentDpi(dpi);
  };
  const reset = () => resetSection(DEFAULT_MOUSE, setMouse);

  return (
    <div className="flex h-full min-h-0 gap-4">
      <aside className="w-72 shrink-0 space-y-5 overflow-auto rounded-lg border bg-card/60 p-4">
        <div className="rounded-md border border-primary/30 bg-primary/10 p-3">
          <div className="font-semibold">Настройка мыши</div>
          <p className="text-xs text-muted-foreground">
            {"Настраивай не только цифру `sensitivity`, а итоговое ощущение: DPI мыши, eDPI и сантиметры на полный разворот."}
          </p>
        </div>
        <PanelSection title="Чувствительность">
          <SettingCard
            title="Обычная чувствительность"
            command="sensitivity"
            description="Основная скорость поворота камеры без прицела."
            tip="Если прицел перелетает через цель, уменьшай. Если не успеваешь разворачиваться, увеличивай."
          >
            <SettingSlider section="mouse" field="sensitivity" />
          </SettingCard>
          <SettingCard
            title="Чувствительность в зуме"
            command="zoom_sensitivity_ratio_mouse"
            description="Множитель для AWP, Scout и других прицелов."
            tip="1.00 означает такое же ощущение, как обычная sensitivity. Ниже 1.00 точнее, выше 1.00 быстрее."
          >
            <SettingSlider section="mouse" field="zoomSensitivity" />
          </SettingCard>
          <SettingCard
            title="DPI мыши"
            description="Аппаратный DPI нужен для правильного расчета eDPI и сантиметров на 360°."
            tip="Укажи DPI, выставленный в софте мыши. Это не CS2-команда, значение хранится только в профиле приложения."
          >
            <DpiPresets value={mouse.myDpi} onPick={writeDpi} />
            <MouseNumberBox field="myDpi" read={dpiFromText} onChange={writeDpi} />
            <Row label="Текущий eDPI" value={Math.round(feel.edpi)} />
          </SettingCard>
          <SettingCard
            title="Размер коврика"
            description="Укажи реальные размеры коврика, чтобы симулятор показал обороты по всей ширине."
            tip="Ширина влияет на расчет оборотов. Высота нужна для пропорционального отображения коврика."
          >
            <div className="grid grid-cols-2 gap-2">
              <label className="space-y-1 text-xs text-muted-foreground">
                <span>Ширина, см</span>
                <MouseNumberBox field="mousepadWidthCm" read={readPadWidth} onChange={(v) => setMouse("mousepadWidthCm", v)} />
              </label>
              <label className="space-y-1 text-xs text-muted-foreground">
                <span>Высота, см</span>
                <MouseNumberBox field="mousepadHeightCm" read={readPadHeight} onChange={(v) => setMouse("mousepadHeightCm", v)} />
              </label>
            </div>
            <p className="text-xs text-muted-foreground">
              {"При текущих настройках: " + feel.turnsAcrossPad.toFixed(2) + " x 360°" + " по ширине коврика."}
            </p>
          </SettingCard>
        </PanelSection>
        <div className="rounded-md border border-sky-500/40 bg-sky-500/10 p-3 text-xs">
          <div className="font-semibold text-sky-300">Что попадет в autoexec</div>
          <p className="text-sky-100/80">
            {"После последнего поведения CS2 эти cvar не пишутся активными строками: игра блокирует их при `exec`. Утилита хранит значения в профиле и расчетах; менять sensitivity пока нужно в меню CS2."}
          </p>
        </div>
        <PanelSection
          title="Калькулятор"
          help="eDPI = sensitivity x DPI. Cm/360 показывает, сколько сантиметров нужно провести мышью для полного разворота."
        >
          <Row label="Текущий DPI:" value={feel.dpi} />
          <Row label="eDPI:" value={Math.round(feel.edpi)} />
          <Row label="360°:" value={`${feel.cm360.toFixed(1)} см`} />
          <Row label="360° в зуме:" value={`${feel.cm360Zoom.toFixed(1)} см`} />
          <p className="text-xs text-muted-foreground">Ориентир: 700-1200 eDPI обычно ощущается как средняя скорость.</p>
        </PanelSection>
        <DpiConverter
          sensitivity={mouse.sensitivity}
          currentDpi={currentDpi}
          newDpi={newDpi}
          onCurrentDpi={setCurrentDpi}
          onNewDpi={setNewDpi}
          onApply={(sensitivity, dpi) => {
            setMouse("sensitivity", sensitivity);
            setMouse("myDpi", dpi);
            setCurrentDpi(dpi);
          }}
        />
        <ResetButton onClick={reset} />
      </aside>
      <div {...KEYBOARD_SCROLL} role="region" aria-label="Ощущение мыши в игре" className="min-w-0 flex-1 overflow-auto">
        <div className="mx-auto max-w-2xl space-y-4">
          <div className="space-y-3 rounded-lg border bg-card/60 p-4">
            <div className="flex items-start justify-between gap-3">
              <div>
                <h2 className="font-semibold">Ощущение мыши в игре</h2>
                <p className="text-xs text-muted-foreground">
                  Главный ориентир: сколько сантиметров нужно провести мышью, чтобы повернуться на 360°.
                </p>
              </div>
              <div className="rounded-md border px-2 py-1 text-right" data-testid="feel-badge">
                <div className={`text-sm font-semibold ${feel.category.tone}`}>{feel.category.label}</div>
                <div className="font-mono text-xs">{`${Math.round(feel.edpi)} eDPI`}</div>
              </div>
            </div>
            <div className="grid grid-cols-3 gap-2">
              <Tile icon={<Crosshair aria-hidden className="size-3.5" />} title=" 360°" value={`${feel.cm360.toFixed(1)} см`} note="без зума" />
              <Tile icon={<Mouse aria-hidden className="size-3.5" />} title=" DPI" value={String(feel.dpi)} note={`${mouse.sensitivity.toFixed(2)} sens`} />
              <Tile icon={<ZoomIn aria-hidden className="size-3.5" />} title=" Зум" value={`${feel.cm360Zoom.toFixed(1)} см`} note="AWP / Scout" />
            </div>
          </div>
          <PadSimulation feel={feel} />
          <div className="flex flex-wrap gap-2 text-xs">
            <span className={`rounded-full border px-2.5 py-1 ${mouse.rawInput ? "text-green-400" : "text-yellow-400"}`}>
              {"Raw input: " + (mouse.rawInput ? "включен" : "проверь в меню CS2")}
            </span>
            <span className={`rounded-full border px-2.5 py-1 ${mouse.mouseAccel ? "text-red-400" : "text-green-400"}`}>
              {"Ускорение мыши: " + (mouse.mouseAccel ? "лучше выключить" : "выключено")}
            </span>
          </div>
          <div className="space-y-2 rounded-lg border bg-card/60 p-4">
            <div className="flex items-center gap-2">
              <h3 className="font-semibold">Что будет записано в конфиг</h3>
              <HelpTip text="DPI не записывается в CS2: он выставляется в программе мыши. Здесь он нужен для расчетов." />
            </div>
            <p className="text-xs text-muted-foreground">
              {"CS2 блокирует эти mouse-cvar при `exec`, поэтому они останутся в профиле утилиты и будут показаны как skipped."}
            </p>
            <ConfigListing label="Мышь" lines={listingLines("mouse", mouse)} />
          </div>
        </div>
      </div>
    </div>
  );
}
