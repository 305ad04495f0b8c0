import type { CurrentConfig } from "../../bridge/types";
import { crosshairParamsFromConfig } from "../../stores/configImport/crosshairParamsFromConfig";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../stores/crosshairStore";

/**
 * The crosshair of the read configuration as the overview draws it. Unlike the
 * import into the editor, a missing style keeps only the style's default: the
 * other values, the custom colour included, still come from the configuration.
 */
export function previewCrosshairFromConfig(config: CurrentConfig | null): CrosshairParams {
  if (!config) return { ...DEFAULT_CROSSHAIR_PARAMS };
  const style = config.crosshair?.style ?? String(DEFAULT_CROSSHAIR_PARAMS.style);
  return crosshairParamsFromConfig({ ...config, crosshair: { ...config.crosshair, style } });
}
