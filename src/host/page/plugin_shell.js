// Link opener: a click on or inside a link with target "_blank" and an http,
// https, mailto or tel address opens it with the system's handler instead.
(() => {
  const host = window.__VARNHOLT_HOST__;
  if (!host) return;
  const external = /^(https?:\/\/|mailto:|tel:)/;
  const attach = () =>
    document.body.addEventListener("click", (e) => {
      const link = e.target instanceof Element ? e.target.closest("a") : null;
      if (!link || !link.getAttribute("href") || link.target !== "_blank" || !external.test(link.href)) return;
      e.preventDefault();
      host.openExternal(link.href).catch(() => {});
    });
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", attach);
  else attach();
})();
