// @ts-check
// The page side of the fake host: the host's page global, with every command sent to a
// function the page's window holds under `binding` (which answers `{ ok, value }` or
// `{ ok: false, error }`) and window calls that do nothing. Self-contained, so that a browser
// test can hand it to the page as an init script.

/** @param {string} binding */
export function installPageHost(binding) {
  const idle = async () => null;
  const win = {
    currentMonitor: idle,
    setSize: idle,
    center: idle,
    show: idle,
    minimize: idle,
    close: idle,
    toggleMaximize: idle,
    startDragging: idle,
    innerSize: async () => ({ width: 1360, height: 860 }),
    outerPosition: async () => ({ x: 0, y: 0 }),
  };
  /** @type {any} */ (window).__VARNHOLT_HOST__ = Object.freeze({
    /** @param {string} command @param {object} [args] */
    async invoke(command, args) {
      const answer = await /** @type {any} */ (window)[binding](command, args ?? {});
      if (!answer.ok) throw answer.error;
      return answer.value;
    },
    listen: async () => async () => {},
    currentWindow: () => win,
    openDialog: idle,
    /** @param {string} url */
    openExternal: async (url) => void window.open(url, "_blank", "noopener,noreferrer"),
  });
}
