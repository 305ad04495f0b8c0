import { toast } from "sonner";

const SHOWN = 3;

/** Tells the player which key names were not taken into the binds, and why. */
export function toastRefusedKeys(keys: readonly string[]): void {
  if (keys.length === 0) return;
  const named = keys.slice(0, SHOWN).map((key) => JSON.stringify(key));
  if (keys.length > SHOWN) named.push("…");
  toast.error(
    <span>
      <span>Клавиша не принята: имя клавиши должно быть от 1 до 32 символов, без пробелов, кавычек и управляющих символов</span>{" "}
      <span data-no-runtime-i18n>{named.join(", ")}</span>
    </span>,
  );
}
