import { toast } from "sonner";
import { CommandBridge } from "../../../bridge/commandBridge";
import { pieces } from "../textPieces";
import { proSettingsSite } from "../proSettingsSite";
import { TEXTS } from "../prosTexts";
import { refreshAllCards } from "./refreshAll";

/** Starts "Refresh all" through the back end; the summary toast shows even when the screen was left. */
export function startRefresh(): void {
  const run = refreshAllCards({ fetchPlayer: CommandBridge.fetchProSettingsPlayer });
  void run?.then(({ succeeded, failed }) => {
    if (succeeded > 0) {
      toast.success(
        pieces([TEXTS.toastRefreshed, { value: succeeded }, TEXTS.toastRefreshedErrors, { value: failed }, "."]),
      );
    } else {
      toast.error(pieces([TEXTS.toastRefreshFailed, { value: proSettingsSite().siteName, data: true }]));
    }
  });
}
