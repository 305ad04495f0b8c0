// Runs the program's test build under Xvfb with a page script and reads the one
// JSON line the script's result is printed as.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "json/value.hpp"
#include "platform/process.hpp"
#include "support/temp_dir.hpp"

namespace vh::e2e {

struct WindowRun {
    platform::ProcessOutput process;
    std::chrono::milliseconds took{};
    json::Value result;  // the last line of standard output, parsed
};

// HOME and the XDG folders inside the temporary home, so local storage and caches stay there.
std::vector<std::string> home_env(const test::TempDir& home);

WindowRun run_window(const test::TempDir& home, const std::string& script, const std::string& screen = "1920x1080x24",
                     std::chrono::seconds limit = std::chrono::seconds(60));

// Page-script helpers shared by the flows: until(what, test, ms) polls for a value,
// button(name) finds a button by its text or label, type(input, text) types and presses Enter,
// russian() switches the interface to Russian when it follows an English system.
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
    const russian = async () => {
      const language = await until("the language toggle", () => document.querySelector("header button[title]"));
      if (language.textContent.trim() === "RU") language.click();
      await until("the Russian interface", () => localStorage.getItem("varnholt.app.lang") === "ru" || !language.isConnected
        || language.textContent.trim() === "EN");
    };
)";

// Compact JSON text of a value.
std::string text(const json::Value& v);

}  // namespace vh::e2e
