// Injected at document start into the app origin's top frame, in the bridge's own
// script world: it shares the document with the page but none of its objects, so
// neither the invoke key nor the host's message handler is within a page script's
// reach. The page's bridge hands it each request as "<id><message without its key>"
// on a window event; it adds the key, refuses an oversized message by its length
// before anything of it leaves the web process, and hands back "<id>,<answer>".
(() => {
  "use strict";
  if (window !== window.top || location.origin !== "@APP_ORIGIN@") return;
  const keyMember = '{"key":' + JSON.stringify("@INVOKE_KEY@");
  const maxMessageLength = @MAX_MESSAGE_BYTES@;
  const longestId = 15;
  const oversized = "e" + "@OVERSIZED_REFUSAL@";
  const channel = window.webkit.messageHandlers.varnholt;

  const answer = (id, reply) => window.dispatchEvent(new CustomEvent("varnholt:reply", { detail: id + "," + reply }));
  const errorText = (error) => String(error && error.message !== undefined ? error.message : error);

  window.addEventListener("varnholt:request", (event) => {
    const request = event.detail;
    // The page's bridge refuses longer ones itself; anything else this long is not of it.
    if (typeof request !== "string" || request.length > maxMessageLength + longestId + 1) return;
    const comma = request.indexOf(",");
    const id = request.slice(0, comma);
    if (!/^[0-9]{1,15}$/.test(id)) return;
    const message = keyMember + request.slice(comma);
    if (message.length > maxMessageLength) return answer(id, oversized);
    channel.postMessage(message).then(
      (reply) => answer(id, typeof reply === "string" ? reply : ""),
      (error) => answer(id, "e" + errorText(error)),
    );
  });
})();
