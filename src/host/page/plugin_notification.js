// Desktop notifications through the host in place of the page's own.
(() => {
  const host = window.__VARNHOLT_HOST__;
  if (!host) return;
  class HostNotification {
    constructor(title, options) {
      host.invoke("plugin:notification|notify", { title: String(title), ...(options || {}) }).catch(() => {});
    }
    static get permission() {
      return "default";
    }
    static requestPermission() {
      return host.invoke("plugin:notification|request_permission", {});
    }
  }
  Object.defineProperty(window, "Notification", { value: HostNotification });
})();
