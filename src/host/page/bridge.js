// Injected at document start into the app origin's top frame only: the page's
// one door to the host. Requests carry the per-launch invoke key; answers are
// the parsed value, errors the plain error text.
(() => {
  "use strict";
  if (window !== window.top || location.origin !== "@APP_ORIGIN@") return;
  // Every built-in the bridge calls is taken now, before any page script
  // runs, so a page that replaces one later cannot see the invoke key. The key
  // itself is only ever joined into the message text, never handed to a
  // function or an object the page could reach (a toJSON on Object.prototype).
  const { stringify, parse } = JSON;
  const toText = String;
  const isView = ArrayBuffer.isView;
  const reject = Promise.reject.bind(Promise);
  const freeze = Object.freeze;
  const defineProperty = Object.defineProperty;
  const computedStyle = window.getComputedStyle.bind(window);
  const keyJson = stringify("@INVOKE_KEY@");
  const channel = window.webkit.messageHandlers.varnholt;
  const post = channel.postMessage.bind(channel);
  const listeners = new Map();

  const errorText = (error) => toText(error && error.message !== undefined ? error.message : error);

  // {"key":…,"cmd":…,"args":…,"bytes":…}; args that have no JSON form are left out.
  function messageText(cmd, args) {
    const bytes = args instanceof ArrayBuffer || isView(args);
    const argsJson = stringify(bytes || args === undefined ? {} : args);
    return (
      '{"key":' + keyJson + ',"cmd":' + stringify(toText(cmd)) + (argsJson === undefined ? "" : ',"args":' + argsJson) +
      ',"bytes":' + (bytes ? "true" : "false") + "}"
    );
  }

  function invoke(cmd, args) {
    let message;
    try {
      message = messageText(cmd, args);
    } catch (error) {
      return reject(errorText(error));
    }
    return post(message).then(
      (reply) => {
        if (typeof reply !== "string" || reply === "") throw "malformed reply from the host";
        if (reply[0] === "v") return parse(reply.slice(1));
        throw reply.slice(1);
      },
      (error) => {
        throw errorText(error);
      },
    );
  }

  async function listen(event, handler) {
    const id = await invoke("plugin:event|listen", { event });
    let handlers = listeners.get(event);
    if (!handlers) listeners.set(event, (handlers = new Map()));
    handlers.set(id, handler);
    return () => {
      handlers.delete(id);
      return invoke("plugin:event|unlisten", { event, eventId: id }).then(() => undefined);
    };
  }

  // Called by the host on its own thread with each event it forwards.
  function deliver(event, payload) {
    const handlers = listeners.get(event);
    if (!handlers) return;
    for (const [id, handler] of handlers) {
      try {
        handler({ event, id, payload });
      } catch (error) {
        console.error(error);
      }
    }
  }

  const windowCommand = (name, args) => invoke("plugin:window|" + name, args || {});

  // The page's background goes with a showing: the host fills the window with it until the
  // page draws, so a light page never starts as a dark window.
  function pageBackground() {
    try {
      return toText(computedStyle(document.documentElement).backgroundColor);
    } catch (error) {
      return undefined;
    }
  }

  // Drag regions: a primary press starts moving the window, the second press of
  // a double click toggles maximisation (the host tells them apart: it sees the
  // presses a move takes from the page); controls inside the region stay clickable.
  const interactive = "button, a, input, select, textarea, [contenteditable], [data-varnholt-no-drag]";
  document.addEventListener(
    "mousedown",
    (e) => {
      if (e.button !== 0 || !(e.target instanceof Element)) return;
      const region = e.target.closest("[data-varnholt-drag-region]");
      if (!region) return;
      const control = e.target.closest(interactive);
      if (control && region.contains(control)) return;
      e.preventDefault();
      const ignore = () => {};
      windowCommand("start_dragging").catch(ignore);
    },
    true,
  );

  const currentWindow = freeze({
    currentMonitor: () => windowCommand("current_monitor"),
    setSize: (width, height) => windowCommand("set_size", { width, height }),
    center: () => windowCommand("center"),
    show: () => windowCommand("show", { background: pageBackground() }),
    minimize: () => windowCommand("minimize"),
    close: () => windowCommand("close"),
    toggleMaximize: () => windowCommand("internal_toggle_maximize"),
    startDragging: () => windowCommand("start_dragging"),
    innerSize: () => windowCommand("inner_size"),
    outerPosition: () => windowCommand("outer_position"),
  });

  const host = {
    invoke,
    listen,
    currentWindow: () => currentWindow,
    openDialog: (options) => invoke("plugin:dialog|open", options || {}),
    openExternal: (url) => invoke("plugin:shell|open", { path: toText(url) }),
  };
  defineProperty(host, "__deliver", { value: deliver });
  defineProperty(window, "__VARNHOLT_HOST__", { value: freeze(host) });
})();
