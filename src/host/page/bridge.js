// Injected at document start into the app origin's top frame only: the page's
// one door to the host. Requests go to the bridge's own script world (the
// channel), which holds the invoke key and the host's message handler; answers
// are the parsed value, errors the plain error text.
(() => {
  "use strict";
  if (window !== window.top || location.origin !== "@APP_ORIGIN@") return;
  // Every built-in the bridge calls is taken now, before any page script
  // runs, so a page that replaces one later cannot read or redirect the
  // bridge's requests and answers.
  const { stringify, parse } = JSON;
  const toText = String;
  const toNumber = Number;
  const apply = Reflect.apply;
  const { indexOf, slice } = String.prototype;
  const isView = ArrayBuffer.isView;
  const reject = Promise.reject.bind(Promise);
  const PromiseOf = Promise;
  const RequestEvent = CustomEvent;
  const dispatch = window.dispatchEvent.bind(window);
  const freeze = Object.freeze;
  const defineProperty = Object.defineProperty;
  const computedStyle = window.getComputedStyle.bind(window);
  const maxMessageLength = @MAX_MESSAGE_BYTES@;
  const oversized = "@OVERSIZED_REFUSAL@";
  const waiting = new Map();
  const [wait, take, forget] = [waiting.set, waiting.get, waiting.delete];
  let lastId = 0;
  const listeners = new Map();

  window.addEventListener("varnholt:reply", (event) => {
    const reply = event.detail;
    if (typeof reply !== "string") return;
    const comma = apply(indexOf, reply, [","]);
    const id = toNumber(apply(slice, reply, [0, comma]));
    const settle = apply(take, waiting, [id]);
    if (!settle) return;
    apply(forget, waiting, [id]);
    settle(apply(slice, reply, [comma + 1]));
  });

  const errorText = (error) => toText(error && error.message !== undefined ? error.message : error);

  // ,"cmd":…,"args":…,"bytes":…} — the message after its key; args that have no JSON form are left out.
  function messageTail(cmd, args) {
    const bytes = args instanceof ArrayBuffer || isView(args);
    const argsJson = stringify(bytes || args === undefined ? {} : args);
    return (
      ',"cmd":' + stringify(toText(cmd)) + (argsJson === undefined ? "" : ',"args":' + argsJson) +
      ',"bytes":' + (bytes ? "true" : "false") + "}"
    );
  }

  // The channel answers every request it is handed, and refuses one whose message, key
  // included, is over the cap; a tail over the cap alone is refused here, never handed over.
  function post(tail) {
    if (tail.length > maxMessageLength) return reject(oversized);
    const id = ++lastId;
    return new PromiseOf((settle) => {
      apply(wait, waiting, [id, settle]);
      dispatch(new RequestEvent("varnholt:request", { detail: id + tail }));
    });
  }

  function invoke(cmd, args) {
    let tail;
    try {
      tail = messageTail(cmd, args);
    } catch (error) {
      return reject(errorText(error));
    }
    return post(tail).then((reply) => {
      if (typeof reply !== "string" || reply === "") throw "malformed reply from the host";
      if (reply[0] === "v") return parse(apply(slice, reply, [1]));
      throw apply(slice, reply, [1]);
    });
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
