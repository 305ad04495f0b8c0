// What the screen's buttons do to the binds, the alias list, the clipboard and the game's files.

import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import { toastRefusedKeys } from "../../notices/refusedKeysToast";
import { copyWithoutWaiting } from "../../platform/clipboard";
import { useBindsStore } from "../../stores/bindsStore";
import type { BindBlock } from "./buildBindBlock";
import type { BindMacro } from "./data/bindMacros";
import { BIND_PRESETS } from "./data/bindPresets";

export const FIX_ERRORS_FIRST = "Исправь ошибки биндов перед записью";

/** Sets the key's bind from the editor's text; an empty command changes nothing. */
export function setBindFromEditor(key: string, text: string): void {
  const command = text.trim();
  if (command === "") {
    toast.error("Команда бинда не может быть пустой");
    return;
  }
  if (!useBindsStore.getState().setBinding(key, command)) toastRefusedKeys([key]);
}

/** Binds the macro's key and appends the alias lines not yet listed; answers the new alias list, or null when refused. */
export function addMacro(macro: BindMacro, aliases: readonly string[]): string[] | null {
  const refused = useBindsStore.getState().importBinds({ [macro.defaultKey]: macro.bindAction });
  if (refused.length > 0) {
    toastRefusedKeys(refused);
    return null;
  }
  toast.success(
    <span>
      <span>Добавлен:</span>{" "}
      <span data-no-runtime-i18n>
        bind "{macro.defaultKey}" "{macro.bindAction}"
      </span>
    </span>,
  );
  return [...aliases, ...macro.aliases.filter((line, index, own) => !aliases.includes(line) && own.indexOf(line) === index)];
}

/** Merges the named preset's binds over the current ones. */
export function importPreset(name: string): void {
  const preset = BIND_PRESETS.find((entry) => entry.name === name);
  if (!preset) return;
  const refused = useBindsStore.getState().importBinds(preset.binds);
  toastRefusedKeys(refused);
  toast.success(
    <span>
      <span>Бинды</span> <span data-no-runtime-i18n>{preset.name}</span> <span>импортированы!</span>
    </span>,
  );
}

/** Puts the block's text on the clipboard and toasts at once. */
export function copyBlock(block: BindBlock): void {
  copyWithoutWaiting(block.lines.join("\n"));
  toast.success("Скопировано!");
}

/** Writes the previewed block as the game's autoexec.cfg; answers whether it was written. */
export async function writeBlock(block: BindBlock | null, cfgPath: string | null): Promise<boolean> {
  if (!cfgPath || !block) {
    toast.error("CS2 не найден");
    return false;
  }
  if (block.errorCount > 0) {
    toast.error(FIX_ERRORS_FIRST);
    return false;
  }
  try {
    await CommandBridge.writeAutoexec(cfgPath, block.lines);
    toast.success("Бинды применены в CS2!");
    return true;
  } catch (error) {
    toast.error(errorText(error));
    return false;
  }
}
