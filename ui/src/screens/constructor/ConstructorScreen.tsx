import { useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import { useAfterFirstPaint } from "../../platform/useAfterFirstPaint";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { SetupAdviceStrip } from "./advice/SetupAdviceStrip";
import { AutoexecPreviewDialog } from "./autoexec/AutoexecPreviewDialog";
import type { GeneratedAutoexec } from "./autoexec/buildAutoexec";
import { generateCurrentAutoexec, loadFromCs2, resetToCs2 } from "./constructorActions";
import { ConstructorToolbar } from "./ConstructorToolbar";
import type { ConstructorTabId } from "./constructorTabs";
import { exportCurrentProfile, importProfileFromFile } from "./profile/profileActions";
import { TabEditor } from "./TabEditor";

/** The editor's place while it is being drawn: a still outline of its panels. */
function EditorLoading() {
  return (
    <div aria-busy="true" className="flex h-full min-h-[260px] gap-3">
      <div className="w-72 shrink-0 rounded-lg border bg-muted/40" />
      <div className="min-w-0 flex-1 rounded-lg border bg-muted/20" />
    </div>
  );
}

/** The editor of everything written into the game: toolbar, advice strip, the active tab, the autoexec preview. */
export function ConstructorScreen() {
  const { detection, cs2Config } = useCs2Detection();
  const [tab, setTab] = useState<ConstructorTabId>("crosshair");
  const [loading, setLoading] = useState(false);
  const [writing, setWriting] = useState(false);
  const [preview, setPreview] = useState<GeneratedAutoexec | null>(null);
  // The toolbar and the advice come in the click's own frame; the editor, the costly part, next.
  const editorShown = useAfterFirstPaint();
  const gameFound = detection?.found === true;
  const cfgPath = detection?.cfg_path ?? null;

  const onLoadFromCs2 = async () => {
    setLoading(true);
    try {
      toast.success(await loadFromCs2(detection));
    } catch (error) {
      toast.error(errorText(error));
    } finally {
      setLoading(false);
    }
  };

  const onReset = async () => {
    try {
      await resetToCs2(detection);
      setPreview(null);
      toast.success("Несохраненные изменения сброшены до текущего конфига CS2");
    } catch (error) {
      toast.error(errorText(error));
    }
  };

  const onApplyAll = () => {
    if (!gameFound) {
      toast.error("CS2 не найден");
      return;
    }
    setPreview(generateCurrentAutoexec());
  };

  const onWrite = async () => {
    if (!preview || !cfgPath) return;
    setWriting(true);
    try {
      const path = await CommandBridge.writeAutoexec(cfgPath, preview.lines);
      toast.success(`Конфиг записан → ${path}`);
      setPreview(null);
    } catch (error) {
      toast.error(errorText(error));
    } finally {
      setWriting(false);
    }
  };

  return (
    <div className="flex h-full min-h-0 flex-col gap-4">
      <h1 className="sr-only">Конструктор</h1>
      <ConstructorToolbar
        tab={tab}
        onTab={setTab}
        gameFound={gameFound}
        configHeld={cs2Config !== null}
        loading={loading}
        writing={writing}
        onImportProfile={() => void importProfileFromFile()}
        onExportProfile={exportCurrentProfile}
        onLoadFromCs2={() => void onLoadFromCs2()}
        onReset={() => void onReset()}
        onApplyAll={onApplyAll}
      />
      <SetupAdviceStrip tab={tab} onOpenTab={setTab} />
      <div className="min-h-0 flex-1" data-testid="tab-editor">
        {editorShown ? <TabEditor tab={tab} /> : <EditorLoading />}
      </div>
      {preview && (
        <AutoexecPreviewDialog
          autoexec={preview}
          cfgPath={cfgPath}
          writing={writing}
          onWrite={() => void onWrite()}
          onClose={() => setPreview(null)}
        />
      )}
    </div>
  );
}
