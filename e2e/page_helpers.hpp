// The helpers the real-window tests' page scripts begin with.
#pragma once

namespace vh::e2e {

inline constexpr const char* page_helpers = R"(
    const until = async (what, test, ms = 20000) => {
      const end = Date.now() + ms;
      for (;;) {
        const value = test();
        if (value) return value;
        if (Date.now() > end) throw new Error("timed out waiting for " + what);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    const button = (name, root = document) => [...root.querySelectorAll("button")].find(
      (b) => b.textContent.trim() === name || b.getAttribute("aria-label") === name);
    const type = (input, text) => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, text);
      input.dispatchEvent(new Event("input", { bubbles: true }));
      input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    };
    const toastText = (part) => [...document.querySelectorAll("[data-sonner-toast]")]
      .map((t) => t.textContent).find((t) => t.includes(part));
    // The interface follows the system's language; the flows read the Russian texts.
    const useRussian = async () => {
      const language = await until("the language toggle", () => document.querySelector("header button[title]"));
      if (language.textContent.trim() === "RU") language.click();
      await until("the Russian interface", () => localStorage.getItem("varnholt.app.lang") === "ru" || !language.isConnected
        || language.textContent.trim() === "EN");
    };
)";

}  // namespace vh::e2e
