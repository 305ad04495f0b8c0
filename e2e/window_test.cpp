// The real program in a real window: each test runs the test build under Xvfb
// with a page script and reads the one JSON line it prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "json/parse.hpp"
#include "json/writer.hpp"
#include "platform/process.hpp"
#include "support/file_appears.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"
#include "page_helpers.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::home_env;
using vh::e2e::run_window;
using vh::e2e::text;
using vh::e2e::WindowRun;
using vh::test::TempDir;

// The size is read before the script asks for 640 by 480, so the first part shows how the window
// opened and the second shows the least size it accepts.
TEST(RealWindow, ShownFittedToTheWorkAreaAndCentred) {
    struct Case {
        const char* screen;
        const char* expected;
    };
    // On the large screen the window has its full 1360 by 860 and sits at (1920 - 1360) / 2 = 280
    // and (1080 - 860) / 2 = 110. On 1280 by 720 it is 48 less each way, which leaves 24 on each
    // side. On 1024 by 600 the least size of 1120 by 600 wins, so x is (1024 - 1120) / 2 = -48.
    const Case cases[] = {
        {"1920x1080x24", R"({"size":{"width":1360,"height":860},"position":{"x":280,"y":110},"visible":true,)"
                         R"("shrunk":{"width":1120,"height":600}})"},
        {"1280x720x24", R"({"size":{"width":1232,"height":672},"position":{"x":24,"y":24},"visible":true,)"
                        R"("shrunk":{"width":1120,"height":600}})"},
        {"1024x600x24", R"({"size":{"width":1120,"height":600},"position":{"x":-48,"y":0},"visible":true,)"
                        R"("shrunk":{"width":1120,"height":600}})"},
    };
    for (const Case& c : cases) {
        // A new home for each screen, so nothing one run stored can affect where the next window
        // opens.
        TempDir home;
        const WindowRun run = run_window(home, R"(
            const w = window.__VARNHOLT_HOST__.currentWindow();
            const fitted = { size: await w.innerSize(), position: await w.outerPosition(),
                             visible: await window.__VARNHOLT_HOST__.invoke("plugin:window|is_visible") };
            await w.setSize(640, 480);
            return { ...fitted, shrunk: await w.innerSize() };)",
                                         c.screen);
        EXPECT_EQ(text(run.result), c.expected) << c.screen;
    }
}

// The harness's answers are collected first and handed to the page as data; the page repeats the
// same calls through the window and reports the differences. The expected texts are therefore not
// written here, and a change to a command's answer has to show on both sides alike.
TEST(RealWindow, CommandsAnswerWhatTheHarnessPrints) {
    TempDir home;
    // Besides two plain calls, the table holds a value of the wrong type, missing arguments, an
    // array in place of an object, a name in the wrong case, a name with a trailing space and a
    // session id with path parts.
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"list_backups", "{}"},
        {"is_recording", "{}"},
        {"detect_cs2", R"({"overridePath":5})"},
        {"restore_backup", "{}"},
        {"write_autoexec", R"({"cfg_path":"/tmp"})"},
        {"read_current_config", "[1,2]"},
        {"Detect_cs2", "{}"},
        {"detect_cs2 ", "{}"},
        {"load_session", R"({"sessionId":"../x"})"},
    };
    // The harness gets the window's home, so both sides answer about the same folders.
    vh::test::HarnessOptions options;
    options.env = {{"HOME", home.str()}};
    std::string expected = "[";
    for (const auto& [command, args] : calls) {
        const auto answer = vh::test::invoke(command, args, options);
        vh::json::Writer w;
        w.begin_object();
        w.key("cmd");
        w.string(command);
        w.key("args");
        w.value(vh::json::parse(args));
        w.key("ok");
        // The exit status tells a result from an error. The harness's output goes in as a string
        // holding JSON, which is why the page parses it again before comparing.
        w.boolean(answer.exit_code == 0);
        w.key("answer");
        w.string(answer.out);
        w.end_object();
        // The text starts as "[", of length 1, so the first entry gets no comma and each later one
        // does.
        expected += (expected.size() > 1 ? "," : "") + w.take();
    }
    expected += "]";
    // The array is pasted into the script as a literal, which works because JSON is also a
    // JavaScript expression. Results are compared as JSON text, so the order of keys counts too.
    // An error has to be a plain string equal to the harness's, and a call that succeeds where the
    // harness failed is a mismatch.
    const WindowRun run = run_window(home, "const calls = " + expected + R"(;
        const host = window.__VARNHOLT_HOST__;
        const mismatches = [];
        for (const c of calls) {
          const want = JSON.parse(c.answer);
          try {
            const got = await host.invoke(c.cmd, c.args);
            if (!c.ok || JSON.stringify(got) !== JSON.stringify(want)) mismatches.push({ cmd: c.cmd, got });
          } catch (error) {
            if (c.ok || typeof error !== "string" || error !== want) mismatches.push({ cmd: c.cmd, error: String(error) });
          }
        }
        const bytes = await host.invoke("restore_backup", new Uint8Array([1])).catch((e) => e);
        return { mismatches, bytes };)");
    // If the script failed, the result is a string without this key, and find gives null. The
    // default value then makes the comparison fail instead of the test reading through a null
    // pointer.
    EXPECT_EQ(text(run.result.find("mismatches") ? *run.result.find("mismatches") : vh::json::Value()), "[]");
    // A payload of raw bytes cannot be written in the table's JSON, so this call is made apart,
    // with the harness's own switch for it.
    const auto bytes = vh::test::run_harness({"--bytes", "restore_backup"}, options);
    EXPECT_EQ(text(run.result.find("bytes") ? *run.result.find("bytes") : vh::json::Value()), bytes.out);
}

// The host's handler lives in the bridge's own script world: a page script reaches it only through
// the bridge's channel, which puts the real key first and measures the message with it.
TEST(RealWindow, WrongKeysForeignPagesAndUngrantedHostCommandsAreRefused) {
    TempDir home;
    // A forged request is an event whose detail is an id followed by the rest of the message, and
    // its reply is recognised by the same id and a comma. The oversized one has 6 + 18 + 4194274 +
    // 2 = 4194300 characters, 4 under the cap, so it is refused just because the key is counted as
    // well. The origin is read after the host reports its decision on the navigation; read at
    // once, it would be the old one whatever the host decided.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const handlerHidden = typeof window.webkit?.messageHandlers?.varnholt === "undefined";
        const forged = (id, tail) => new Promise((resolve) => {
          addEventListener("varnholt:reply", (e) => { if (e.detail.startsWith(id + ",")) resolve(e.detail); });
          dispatchEvent(new CustomEvent("varnholt:request", { detail: id + tail }));
        });
        const wrongKey = await forged(900000, ',"key":"00000000000000000000","cmd":"e2e_sleep","args":{"ms":1}}');
        const overWithItsKey = await forged(900001, ',"cmd":"x","pad":"' + "x".repeat((4 << 20) - 30) + '"}');
        const acl = [];
        for (const name of ["plugin:dialog|message", "plugin:notification|notify", "plugin:fs|read_file"])
          acl.push(await host.invoke(name, {}).catch((e) => e));
        location.href = "https://quenmar.studio/away";
        const popup = window.open("https://quenmar.studio/", "_blank");
        await host.invoke("e2e_navigation_decided", { address: "https://quenmar.studio/away" });
        return { handlerHidden, wrongKey, overWithItsKey, acl, origin: location.origin, popup: popup === null };)");
    EXPECT_EQ(text(run.result),
              R"({"handlerHidden":true,"wrongKey":"900000,eRequest refused: wrong invoke key",)"
              R"("overWithItsKey":"900001,eRequest refused: the message is larger than 4194304 bytes",)"
              R"("acl":["Command plugin:dialog|message not allowed by ACL",)"
              R"("Command plugin:notification|notify not allowed by ACL",)"
              R"("Command plugin:fs|read_file not allowed by ACL"],"origin":"varnholt://localhost","popup":true})");
}

TEST(RealWindow, OverlongLinksAreRefusedAndThePageCannotBeFramed) {
    TempDir home;
    // The address is 20 + 1048576 = 1048596 bytes long, the number in the expected message.
    // framedRoot is false just when the frame's document can be read and has no root element; a
    // missing document gives null and a denied one gives "cross-origin", so neither passes for the
    // expected answer. The last call shows that the outer page still works.
    const WindowRun run = run_window(home, std::string(vh::e2e::page_helpers) + R"(
        const host = window.__VARNHOLT_HOST__;
        const long = await host.openExternal("https://example.org/" + "a".repeat(1 << 20)).catch((e) => e);
        const frame = document.createElement("iframe");
        let loaded = false;
        frame.addEventListener("load", () => (loaded = true));
        frame.src = location.origin + "/";
        document.body.appendChild(frame);
        // Loaded whole, or shown at the app's address and stopped as it started, with no element left.
        await until("the framed page", () => loaded || (frame.contentDocument?.URL === frame.src && !frame.contentDocument.documentElement));
        let framedRoot = null;
        try { framedRoot = frame.contentDocument && frame.contentDocument.getElementById("root") !== null; } catch { framedRoot = "cross-origin"; }
        return { long, framedRoot, alive: await host.invoke("is_recording", {}) === false };)");
    // The delimiter j is needed because the expected text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string.
    EXPECT_EQ(
        text(run.result),
        R"j({"long":"Not allowed to open an address of 1048596 bytes (at most 8192)","framedRoot":false,"alive":true})j");
}

// Makes a fake browser the home's handler of https addresses. It writes its environment to
// fake-browser.env and adds each address it is given to the file answered, which appears whole.
std::filesystem::path install_fake_browser(const TempDir& home) {
    const auto opened = home.path() / "opened";
    // The quotes are part of the strings, so the shell script takes each path as one word even if
    // the temporary folder's name has a space.
    const std::string file = "\"" + opened.string() + "\"", staged = "\"" + opened.string() + ".tmp\"";
    // The environment is written before the address file is moved into place, so a test that has
    // waited for the address file can read the environment file without a second wait. Earlier
    // addresses are copied in front of the new one, and the move within one folder replaces the
    // file in a single step.
    const auto browser =
        home.write("fake-browser", "#!/bin/sh\nenv > \"$0.env\"\n{ cat " + file + " 2>/dev/null; echo \"$1\"; } > " +
                                       staged + "\nmv " + staged + " " + file + "\n");
    // A written file has no execute permission of its own, and the desktop entry starts this one
    // directly.
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    // The data and config folders are the ones home_env names as XDG_DATA_HOME and
    // XDG_CONFIG_HOME, so the entry and the default below are found there and the machine's own
    // browser stays out of it. The %u passes the address as the script's first argument.
    home.write("data/applications/fake-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Fake browser\nExec=" + browser.string() +
                   " %u\nMimeType=x-scheme-handler/https;\n");
    home.write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n");
    return opened;
}

// The program puts settings for its own web process into its environment; the player's browser,
// which may run the same engine, must be started without them.
TEST(RealWindow, ALinkOpensInTheSystemsBrowserWithoutTheWebProcessSettings) {
    TempDir home;
    const auto opened = install_fake_browser(home);
    const WindowRun run = run_window(home, R"(
        return await window.__VARNHOLT_HOST__.openExternal("https://example.org/page");)");
    EXPECT_EQ(text(run.result), "null");
    // The browser is a separate process and may still be starting when the window's run has ended,
    // hence the wait. It is an assertion that stops the test, since the reads below need the
    // files.
    ASSERT_TRUE(vh::test::file_appears(opened));
    EXPECT_EQ(vh::test::read_all(opened), "https://example.org/page\n");
    const std::string environment = vh::test::read_all(home.path() / "fake-browser.env");
    // This has to hold for the two searches after it to mean anything: in an empty or missing
    // environment file the settings would be absent as well. The leading line break keeps a longer
    // name that ends in HOME from matching.
    EXPECT_NE(environment.find("\nHOME=" + home.str() + "\n"), std::string::npos) << environment;
    EXPECT_EQ(environment.find("JSC_useDFGJIT=false"), std::string::npos) << environment;
    EXPECT_EQ(environment.find("GLIBC_TUNABLES=glibc.malloc.hugetlb=1"), std::string::npos) << environment;
}

// A hostile page's calls: each gets its error answer, nothing of them reaches the system's browser,
// and the window stays of a size the monitor shows and keeps answering.
TEST(RealWindow, HostileCallsAreAnsweredWithErrorsAndLeaveTheWindowWhole) {
    TempDir home;
    const auto opened = install_fake_browser(home);
    // The helper wraps a success as an object with a value and passes an error on as it is, so a
    // call that wrongly succeeds shows up in the comparison. The acceptable link is clicked last,
    // after all the refused addresses, which gives the test something to wait for in the browser's
    // file.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const error = (p) => p.then((v) => ({ value: v }), (e) => e);
        const events = [];
        for (const [name, args] of [["listen", { event: 5 }], ["listen", {}], ["listen", new Uint8Array([1])],
                                    ["unlisten", { event: "x", eventId: "1" }], ["unlisten", { event: "x", eventId: -1 }],
                                    ["unlisten", { event: "x" }]])
          events.push(await error(host.invoke("plugin:event|" + name, args)));
        const addresses = [];
        for (const address of ["https://ab\r\nX-Evil: 1", "https://a.example/\u0000file:///etc/passwd",
                               "https://a.example/\u0085x"])
          addresses.push(await error(host.openExternal(address)));
        for (const href of ["https://ab\r\nX-Evil: 1", "https://a.example/fine"]) {
          const link = document.createElement("a");
          link.href = href;
          link.target = "_blank";
          document.body.appendChild(link);
          link.click();
        }
        const w = host.currentWindow();
        const sizes = [];
        for (const [width, height] of [[Number.NaN, 800], [-1, 800], [1200, 1e9]])
          sizes.push(await error(w.setSize(width, height)));
        await w.setSize(100000, 100000);
        const huge = await w.innerSize();
        const oversized = await error(host.invoke("write_autoexec", { lines: ["x".repeat(4 << 20)] }));
        return { events, addresses, sizes, huge, oversized, alive: await host.invoke("is_recording", {}) === false };)");
    // Picks one part of the result as text, so a failure names the group of calls that went wrong.
    // A missing key gives the default value's text and not a null dereference.
    const auto result = [&](const char* key) {
        return text(run.result.find(key) ? *run.result.find(key) : vh::json::Value());
    };
    EXPECT_EQ(
        result("events"),
        R"(["invalid args `event` for command `plugin:event|listen`: invalid type: integer `5`, expected a string",)"
        R"("invalid args `event` for command `plugin:event|listen`: command plugin:event|listen missing required )"
        R"(key event","invalid args `event` for command `plugin:event|listen`: command plugin:event|listen )"
        R"(expected a value for key event but the IPC call used a bytes payload",)"
        R"("invalid args `eventId` for command `plugin:event|unlisten`: invalid type: string \"1\", expected u64",)"
        R"("invalid args `eventId` for command `plugin:event|unlisten`: invalid value: integer `-1`, expected u64",)"
        R"("invalid args `eventId` for command `plugin:event|unlisten`: command plugin:event|unlisten missing )"
        R"(required key eventId"])");
    EXPECT_EQ(result("addresses"),
              "[\"Not allowed to open path https://ab\\r\\nX-Evil: 1\","
              "\"Not allowed to open path https://a.example/\\u0000file:///etc/passwd\","
              "\"Not allowed to open path https://a.example/\xc2\x85x\"]");
    // JSON has no NaN and writes it as null, so the first call fails on its type. The values -1
    // and 1e9 arrive as numbers and fail on their range.
    EXPECT_EQ(result("sizes"),
              R"(["invalid args `width` for command `plugin:window|set_size`: invalid type: null, expected f64",)"
              R"("invalid args `width` for command `plugin:window|set_size`: not a window size",)"
              R"("invalid args `height` for command `plugin:window|set_size`: not a window size"])");
    // A valid but enormous request is no error: 100000 by 100000 is cut down to the screen's 1920
    // by 1080.
    EXPECT_EQ(result("huge"), R"({"width":1920,"height":1080})");
    // The one string alone has 4194304 characters, so the JSON around it takes the message over
    // the cap.
    EXPECT_EQ(result("oversized"), R"("Request refused: the message is larger than 4194304 bytes")");
    EXPECT_EQ(result("alive"), "true");
    ASSERT_TRUE(vh::test::file_appears(opened));
    // The fake browser keeps a line for each address, so a refused one that got through would
    // stand here beside the fine one.
    EXPECT_EQ(vh::test::read_all(opened), "https://a.example/fine\n");
}

// The web process killed as the system's memory killer would: the host loads the page it showed
// again, and the new page's calls are answered.
TEST(RealWindow, AKilledWebProcessIsReplacedByTheReloadedPage) {
    TempDir home;
    // The script runs again in the reloaded page with attempt at 1. The first pass waits on a
    // promise that never settles, so it cannot return a result of its own. Its address is changed
    // to the settings path beforehand, which shows that the reload goes to the page last shown and
    // not to the start page.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        if (attempt === 0) {
          history.replaceState(null, "", "/settings");
          await host.invoke("e2e_kill_web_process", {});
          await new Promise(() => {});
        }
        return { attempt, path: location.pathname, alive: await host.invoke("is_recording", {}) === false };)");
    EXPECT_EQ(text(run.result), R"({"attempt":1,"path":"/settings","alive":true})");
    EXPECT_NE(run.process.err.find("the page's web process crashed; reloading the page"), std::string::npos)
        << run.process.err;
}

// The memory killer strikes the replacement web process while the engine is still starting it,
// ten times in a row: the program keeps running, and the eleventh replacement shows its page.
TEST(RealWindow, AWebProcessKilledAsItStartsTenTimesLeavesTheProgramRunningWithItsPage) {
    TempDir home;
    // The first pass asks for the kills and then waits for ever, so the result can come just from
    // a page that loaded later. That page asks the host for the number of kills, and 10 proves
    // that all of them happened before it was shown.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        if (attempt === 0) {
          history.replaceState(null, "", "/settings");
          await host.invoke("e2e_kill_web_processes_as_they_start", { times: 10 });
          await new Promise(() => {});
        }
        const kills = await host.invoke("e2e_start_kills", {});
        return { kills, path: location.pathname, alive: await host.invoke("is_recording", {}) === false };)",
                                     "1920x1080x24", std::chrono::seconds(150));
    EXPECT_EQ(run.process.exit_code, 0) << run.process.err;
    EXPECT_EQ(text(run.result), R"({"kills":10,"path":"/settings","alive":true})") << run.process.err;
}

// A message over the cap is refused in the web process: the GTK thread spends on three of 8 MiB
// what it spends while the page only builds them (the least of four bursts of each), give or take
// 20 ms of processor time (one such message delivered to the host costs it about 50-100 ms). Messages of 4 MiB, read
// and answered, cost it about what the engine's own delivery of one of that size to a handler that answers at once
// does: their reading falls to a worker thread. Processor times, unlike wall times, do not grow with the load.
TEST(RealWindow, HugeMessagesAreReadOffTheGtkThread) {
    TempDir home;
    // An array of n ones takes 2n + 1 bytes as JSON. With n = 2097088 that is 4194177, which
    // leaves 127 bytes under the cap for the key, the command and the path; with n = 4194304 it is
    // 8388609, about twice the cap. Built and refused bursts alternate, so a slow spell of the
    // machine falls on both. The answers of a burst go through a set, so a single text in the
    // result means that all its calls answered alike.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const echo = (message) => window.webkit.messageHandlers.varnholt_echo.postMessage(message);
        const settle = (p) => p.then((value) => ({ value }), (error) => error);
        const gtkCpuUs = async () => Number(await host.invoke("e2e_gtk_thread_cpu_us", {}));
        const ones = new Array((4 << 20) / 2 - 64).fill(1);
        const overCap = new Array(4 << 20).fill(1);
        const burst = async (send) => {
          const before = await gtkCpuUs();
          const answers = await Promise.all(Array.from({ length: 3 }, send));
          return { answers: [...new Set(answers.map((a) => JSON.stringify(a)))], us: (await gtkCpuUs()) - before };
        };
        // The page's own background work falls on some bursts: the least of four of each counts.
        const built = [], refused = [];
        for (let round = 0; round < 4; ++round) {
          built.push(await burst(async () => JSON.stringify({ lines: overCap }).length > 4 << 20));
          refused.push(await burst(() => settle(host.invoke("write_autoexec", { lines: overCap }))));
        }
        const least = (bursts) => Math.min(...bursts.map((b) => b.us));
        const answers = (bursts) => [...new Set(bursts.flatMap((b) => b.answers))];
        const delivered = await burst(() => settle(echo(JSON.stringify({ key: "x".repeat(20), cmd: "write_autoexec",
                                                                         args: { cfgPath: "/nonexistent", lines: ones } }))));
        const read = await burst(() => settle(host.invoke("write_autoexec", { cfgPath: "/nonexistent", lines: ones })));
        const bigHostCommand = await settle(host.invoke("plugin:window|inner_size", { pad: "x".repeat(70000) }));
        return { built: answers(built), refused: answers(refused), read: read.answers, bigHostCommand: bigHostCommand.value,
                 refusedCostsNothing: least(refused) <= least(built) + 20000,
                 readCostsAtMost5TimesTheDelivery: read.us <= 5 * delivered.us + 50000,
                 builtUs: built.map((b) => b.us), refusedUs: refused.map((b) => b.us), deliveredUs: delivered.us,
                 readUs: read.us };)",
                                     "1920x1080x24", std::chrono::seconds(150));
    const auto result = [&](const char* key) {
        return text(run.result.find(key) ? *run.result.find(key) : vh::json::Value());
    };
    // The one answer is true: each text that was built really is longer than the cap, so the
    // baseline includes the cost of making a message of the refused size.
    EXPECT_EQ(result("built"), R"(["true"])");
    EXPECT_EQ(result("refused"), R"(["\"Request refused: the message is larger than 4194304 bytes\""])");
    // An error about the arguments, not about the size, shows that these messages passed the cap
    // and were parsed. The integers keep the command from getting as far as writing.
    EXPECT_EQ(
        result("read"),
        R"(["\"invalid args `lines` for command `write_autoexec`: invalid type: integer `1`, expected a string\""])");
    // A host command with 70000 characters of padding still gets its normal answer, the window's
    // opening size on this screen.
    EXPECT_EQ(result("bigHostCommand"), R"({"width":1360,"height":860})");
    // The whole result goes into the failure text because it holds the measured microseconds,
    // without which a bare false says little.
    EXPECT_EQ(result("refusedCostsNothing"), "true") << text(run.result);
    EXPECT_EQ(result("readCostsAtMost5TimesTheDelivery"), "true") << text(run.result);
}

TEST(RealWindow, ReplacedBuiltInsNeverSeeTheInvokeKey) {
    TempDir home;
    // Each replacement notes what it is given and then calls the saved original, so the invoke
    // still works while it is watched. The finally block puts the originals back before the script
    // returns, as the result itself still has to be turned into JSON. The filter looks for the
    // quoted word key or a run of 20 hexadecimal digits.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const seen = [];
        const real = { stringify: JSON.stringify, parse: JSON.parse, String };
        JSON.stringify = (...a) => { seen.push(real.stringify(a[0])); return real.stringify(...a); };
        JSON.parse = (...a) => { seen.push(a[0]); return real.parse(...a); };
        window.String = (x) => { seen.push(real.String(x)); return real.String(x); };
        Object.prototype.toJSON = function () { seen.push(Object.keys(this).join()); return this; };
        let answer;
        try {
          answer = await host.invoke("list_backups", { unused: 1 });
        } finally {
          delete Object.prototype.toJSON;
          Object.assign(JSON, { stringify: real.stringify, parse: real.parse });
          window.String = real.String;
        }
        return { answer, leaked: seen.filter((s) => /"key"|\b[0-9a-f]{20}\b/.test(s)) };)");
    // The empty list is the true answer for a home without backups, so the call went through with
    // the replacements in place.
    EXPECT_EQ(text(run.result), R"({"answer":[],"leaked":[]})");
}

TEST(RealWindow, EventsReachListenersUntilTheyUnlisten) {
    TempDir home;
    // The resolver is assigned before the first event is sent, because the listener calls it on
    // arrival. The event under another name must not reach this listener, and the late one is sent
    // after unlisten has finished, so one entry is expected.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const received = [];
        let arrived;
        const unlisten = await host.listen("cs2://config-changed", (e) => { received.push(e.payload); arrived(); });
        const first = new Promise((r) => (arrived = r));
        await host.invoke("e2e_emit", { event: "cs2://config-changed", payload: { file: "autoexec.cfg", kind: "modify" } });
        await host.invoke("e2e_emit", { event: "other://event", payload: 1 });
        await first;
        await unlisten();
        // Events arrive in order: one sent after the late one comes after it.
        let markerArrived;
        const marker = new Promise((r) => (markerArrived = r));
        await host.listen("e2e://marker", () => markerArrived());
        await host.invoke("e2e_emit", { event: "cs2://config-changed", payload: { file: "late.cfg", kind: "modify" } });
        await host.invoke("e2e_emit", { event: "e2e://marker", payload: 1 });
        await marker;
        return received;)");
    EXPECT_EQ(text(run.result), R"([{"file":"autoexec.cfg","kind":"modify"}])");
}

TEST(RealWindow, LocalStorageSurvivesARestart) {
    // Both runs share this home. The second is a new process, so the value can reach it just
    // through the files the first one left there.
    TempDir home;
    const WindowRun first = run_window(home, R"(localStorage.setItem("varnholt.e2e", "kept"); return "stored";)");
    EXPECT_EQ(text(first.result), R"("stored")");
    const WindowRun second = run_window(home, R"(return localStorage.getItem("varnholt.e2e");)");
    EXPECT_EQ(text(second.result), R"("kept")");
}

TEST(RealWindow, ClosingTheWindowEndsTheProcessWhileACommandRuns) {
    TempDir home;
    // The sleep is not awaited, so the command is still running when the window closes. Should
    // closing fail to end the process, the script waits ten minutes, far beyond the default limit
    // of 150 seconds, and the run counts as timed out.
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        host.invoke("e2e_sleep", { ms: 600000 });
        await host.currentWindow().close();
        await new Promise((r) => setTimeout(r, 600000));
        return "still running";)");
    // Ended within the run's limit, long before the command would have.
    EXPECT_TRUE(run.process.started);
    EXPECT_FALSE(run.process.timed_out);
    // Status 0 means an orderly end; a process killed at the limit or by a crash would not give
    // it.
    EXPECT_EQ(run.process.exit_code, 0);
    EXPECT_EQ(run.process.out.find("still running"), std::string::npos);
}

TEST(Startup, WithoutADisplayTheProgramEndsWithStatus101) {
    TempDir home;
    // The options that remove variables have to stand before the assignments, as env reads its
    // options first. Both displays are removed, since either one would let the window open on the
    // machine that runs the tests.
    std::vector<std::string> argv = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    for (auto& v : home_env(home)) argv.push_back(v);
    // Started directly and not through the X server wrapper, which would supply a display again.
    argv.push_back(VARNHOLT_PROGRAM);
    const auto run = vh::platform::run_process(argv, std::chrono::seconds(20));
    EXPECT_EQ(run.exit_code, 101);
    // Exactly one line break means that the message is a single line with nothing else around it,
    // so an extra warning from a library on this path would fail the test.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("running the application failed: cannot open the display: start it in a desktop session"),
              std::string::npos)
        << run.err;
}

}  // namespace
