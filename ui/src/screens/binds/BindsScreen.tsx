import { useMemo, useState } from "react";
import { toast } from "sonner";
import { toastRefusedKeys } from "../../notices/refusedKeysToast";
import { isPlainKeyName } from "../../stores/bindKeyName";
import { findConflicts, useBindsStore } from "../../stores/bindsStore";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { AliasList } from "./AliasList";
import { BindBlockPreviewDialog } from "./BindBlockPreviewDialog";
import { BindEditor } from "./BindEditor";
import { BindIssuesPanel } from "./BindIssuesPanel";
import { BindList } from "./BindList";
import { addMacro, copyBlock, FIX_ERRORS_FIRST, importPreset, setBindFromEditor, writeBlock } from "./bindsActions";
import { BindsTopBar } from "./BindsTopBar";
import { buildBindBlock, type BindBlock } from "./buildBindBlock";
import type { BindMacro } from "./data/bindMacros";
import { useKeyCapture } from "./keyCapture";
import { KeyboardView } from "./KeyboardView";
import { MacroPanel } from "./MacroPanel";
import { PresetPicker } from "./PresetPicker";

/** The key binds: a drawn keyboard to pick keys, an editor, macros and presets, and the block written into the game. */
export function BindsScreen() {
  const binds = useBindsStore((state) => state.binds);
  const { removeBinding, reset } = useBindsStore.getState();
  const { detection } = useCs2Detection();
  const [selectedKey, setSelectedKey] = useState<string | null>(null);
  const [presetName, setPresetName] = useState("");
  const [aliases, setAliases] = useState<string[]>([]);
  const [preview, setPreview] = useState<BindBlock | null>(null);
  const [writing, setWriting] = useState(false);
  const cfgPath = detection?.cfg_path ?? null;

  const capture = useKeyCapture((name) => {
    if (isPlainKeyName(name)) setSelectedKey(name);
    else toastRefusedKeys([name]);
  });
  const block = useMemo(() => buildBindBlock(binds, aliases), [binds, aliases]);
  const conflicts = useMemo(() => findConflicts(binds), [binds]);
  const conflictingKeys = useMemo(() => new Set(Object.values(conflicts).flat()), [conflicts]);

  const onMacro = (macro: BindMacro) => {
    const next = addMacro(macro, aliases);
    if (!next) return;
    setAliases(next);
    setSelectedKey(macro.defaultKey.toUpperCase());
  };

  const onPreview = () => {
    const opened = buildBindBlock(binds, aliases);
    if (opened.errorCount > 0) toast.error(FIX_ERRORS_FIRST);
    setPreview(opened);
  };

  const onWrite = async () => {
    setWriting(true);
    try {
      if (await writeBlock(preview, cfgPath)) setPreview(null);
    } finally {
      setWriting(false);
    }
  };

  return (
    <div className="flex h-full min-h-0 flex-col gap-4">
      <BindsTopBar
        binds={binds}
        conflictCount={Object.keys(conflicts).length}
        block={block}
        capturing={capture.capturing}
        writing={writing}
        gameFound={detection?.found === true}
        onCapture={capture.capturing ? capture.cancel : capture.start}
        onCopy={() => copyBlock(buildBindBlock(binds, aliases))}
        onPreview={onPreview}
      />
      <div className="flex min-h-0 flex-1 gap-4">
        <div className="flex min-w-0 flex-1 flex-col gap-4">
          <KeyboardView
            binds={binds}
            selectedKey={selectedKey}
            onKey={(key) => setSelectedKey((current) => (current === key ? null : key))}
          />
          {/* Only the editor scrolls, so the keyboard above it stays whole. */}
          <div className="min-h-0 flex-1 overflow-y-auto" data-bind-editor-area>
            {selectedKey ? (
              <BindEditor
                keyName={selectedKey}
                binds={binds}
                onApply={(text) => setBindFromEditor(selectedKey, text)}
                onRemove={() => removeBinding(selectedKey)}
                onClose={() => setSelectedKey(null)}
              />
            ) : (
              <p className="text-sm text-muted-foreground">Нажмите на клавишу выше чтобы назначить бинд</p>
            )}
          </div>
        </div>
        <aside className="flex w-64 shrink-0 flex-col gap-4 overflow-y-auto pr-1">
          <BindIssuesPanel issues={block.issues} compact />
          <PresetPicker value={presetName} onChange={setPresetName} onImport={() => importPreset(presetName)} />
          <MacroPanel onAdd={onMacro} />
          <AliasList aliases={aliases} onClear={() => setAliases([])} />
          <BindList
            binds={binds}
            conflictingKeys={conflictingKeys}
            selectedKey={selectedKey}
            onSelect={setSelectedKey}
            onReset={reset}
          />
        </aside>
      </div>
      {preview && (
        <BindBlockPreviewDialog
          block={preview}
          cfgPath={cfgPath}
          writing={writing}
          onWrite={() => void onWrite()}
          onClose={() => setPreview(null)}
        />
      )}
    </div>
  );
}
