// Page-script helpers shared by the real-window flows: prepend `page_helpers` to a
// flow's script. They drive the page as a person would and wait for what follows.
#pragma once

namespace vh::e2e {

// Text to paste ahead of a flow's own script, whose top-level code can then await. until polls
// every 50 ms, hands back the first truthy value and throws once its time is up, so a stuck step
// ends the flow by name. type and choose call the prototype's setter, which gets past a value
// property that a framework such as React puts on the element itself and would otherwise use to
// ignore the event. drawn leaves out endless animations because their finished promise never
// settles, and a cancelled one counts as ended. A closing parenthesis directly before a double
// quote would end this raw string.
inline constexpr const char* page_helpers = R"(
    const until = async (what, test, ms = 20000) => {
      const end = Date.now() + ms;
      for (;;) {
        const value = await test();
        if (value) return value;
        if (Date.now() > end) throw new Error("timed out waiting for " + what);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    const button = (name) => [...document.querySelectorAll("button")].find(
      (b) => b.textContent.trim() === name || b.getAttribute("aria-label") === name);
    const enabledButton = (what, name) => until(what, () => { const b = button(name); return b && !b.disabled && b; });
    const toast = (part) => until("the toast " + part, () => [...document.querySelectorAll("[data-sonner-toast]")]
      .map((t) => t.textContent).find((t) => t.includes(part)));
    const type = (input, text) => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, text);
      input.dispatchEvent(new Event("input", { bubbles: true }));
      input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    };
    const choose = (select, value) => {
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(select, value);
      select.dispatchEvent(new Event("change", { bubbles: true }));
    };
    // Once the page's faces are in, its animations that end have ended and a frame of it is drawn;
    // e2e_screenshot then waits for the window to show it.
    const drawn = async () => {
      await document.fonts.ready;
      const ending = document.getAnimations().filter((a) => a.effect?.getComputedTiming().endTime !== Infinity);
      await Promise.all(ending.map((a) => a.finished.catch(() => {})));
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    };
    const openScreen = async (path) => (await until(path, () => document.querySelector(`a[href="${path}"]`))).click();
    // The interface follows the system's language; the flows read the Russian texts.
    const useRussian = async () => {
      const language = await until("the language toggle", () => document.querySelector("header button[title]"));
      if (language.textContent.trim() === "RU") language.click();
      await until("the Russian interface", () => localStorage.getItem("varnholt.app.lang") === "ru" || !language.isConnected
        || language.textContent.trim() === "EN");
    };
)";

}  // namespace vh::e2e
