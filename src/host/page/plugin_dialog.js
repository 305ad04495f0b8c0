// Native message and confirmation boxes in place of the page's alert and confirm.
(() => {
  const host = window.__VARNHOLT_HOST__;
  if (!host) return;
  window.alert = (message) => {
    host.invoke("plugin:dialog|message", { message: String(message) }).catch(() => {});
  };
  window.confirm = (message) => host.invoke("plugin:dialog|confirm", { message: String(message) });
})();
