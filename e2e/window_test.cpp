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
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace {

using vh::test::TempDir;

struct WindowRun {
    vh::platform::ProcessOutput process;
    std::chrono::milliseconds took{};
    vh::json::Value result;  // the last line of standard output, parsed
};

std::vector<std::string> home_env(const TempDir& home) {
    return {"HOME=" + home.str(), "XDG_DATA_HOME=" + home.str() + "/data", "XDG_CACHE_HOME=" + home.str() + "/cache",
            "XDG_CONFIG_HOME=" + home.str() + "/config", "NO_AT_BRIDGE=1"};
}

WindowRun run_window(const TempDir& home, const std::string& script, const std::string& screen = "1920x1080x24",
                     std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto script_file = home.write("page-script.js", script);
    std::vector<std::string> argv = {"env"};
    for (auto& v : home_env(home)) argv.push_back(v);
    argv.push_back("VARNHOLT_E2E_SCRIPT=" + script_file.string());
    argv.insert(argv.end(), {VARNHOLT_XVFB_RUN, "-a", "-s", "-screen 0 " + screen, VARNHOLT_E2E_PROGRAM});
    const auto start = std::chrono::steady_clock::now();
    WindowRun run;
    run.process = vh::platform::run_process(argv, limit);
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::string out = run.process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const std::string last = out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
    try {
        run.result = vh::json::parse(last);
    } catch (const std::exception&) {
        // Shows up in the failing comparison.
        run.result = vh::json::Value("no result; out: " + run.process.out + "; err: " + run.process.err);
    }
    return run;
}

std::string text(const vh::json::Value& v) {
    vh::json::Writer w;
    w.value(v);
    return w.take();
}

TEST(RealWindow, ShownFittedToTheWorkAreaAndCentred) {
    struct Case {
        const char* screen;
        const char* expected;
    };
    const Case cases[] = {
        {"1920x1080x24", R"({"size":{"width":1360,"height":860},"position":{"x":280,"y":110},"visible":true,)"
         R"("shrunk":{"width":1120,"height":600}})"},
        {"1280x720x24", R"({"size":{"width":1232,"height":672},"position":{"x":24,"y":24},"visible":true,)"
         R"("shrunk":{"width":1120,"height":600}})"},
        {"1024x600x24", R"({"size":{"width":1120,"height":600},"position":{"x":-48,"y":0},"visible":true,)"
         R"("shrunk":{"width":1120,"height":600}})"},
    };
    for (const Case& c : cases) {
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

TEST(RealWindow, CommandsAnswerWhatTheHarnessPrints) {
    TempDir home;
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
        w.boolean(answer.exit_code == 0);
        w.key("answer");
        w.string(answer.out);
        w.end_object();
        expected += (expected.size() > 1 ? "," : "") + w.take();
    }
    expected += "]";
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
    EXPECT_EQ(text(run.result.find("mismatches") ? *run.result.find("mismatches") : vh::json::Value()), "[]");
    const auto bytes = vh::test::run_harness({"--bytes", "restore_backup"}, options);
    EXPECT_EQ(text(run.result.find("bytes") ? *run.result.find("bytes") : vh::json::Value()), bytes.out);
}

TEST(RealWindow, WrongKeysForeignPagesAndUngrantedHostCommandsAreRefused) {
    TempDir home;
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        const post = (message) => window.webkit.messageHandlers.varnholt.postMessage(message);
        const wrongKey = await post(JSON.stringify({ key: "00000000000000000000", cmd: "e2e_sleep", args: { ms: 1 } }));
        const noKey = await post(JSON.stringify({ cmd: "list_backups", args: {} }));
        const acl = [];
        for (const name of ["plugin:dialog|message", "plugin:notification|notify", "plugin:fs|read_file"])
          acl.push(await host.invoke(name, {}).catch((e) => e));
        location.href = "https://quenmar.studio/";
        const popup = window.open("https://quenmar.studio/", "_blank");
        await new Promise((r) => setTimeout(r, 500));
        return { wrongKey, noKey, acl, origin: location.origin, popup: popup === null };)");
    EXPECT_EQ(text(run.result),
              R"({"wrongKey":"eRequest refused: wrong invoke key","noKey":"eRequest refused: wrong invoke key",)"
              R"("acl":["Command plugin:dialog|message not allowed by ACL",)"
              R"("Command plugin:notification|notify not allowed by ACL",)"
              R"("Command plugin:fs|read_file not allowed by ACL"],"origin":"varnholt://localhost","popup":true})");
}

TEST(RealWindow, EventsReachListenersUntilTheyUnlisten) {
    TempDir home;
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
        await host.invoke("e2e_emit", { event: "cs2://config-changed", payload: { file: "late.cfg", kind: "modify" } });
        await new Promise((r) => setTimeout(r, 300));
        return received;)");
    EXPECT_EQ(text(run.result), R"([{"file":"autoexec.cfg","kind":"modify"}])");
}

TEST(RealWindow, NewWindowLinksOpenInTheSystemHandlerAndThePageStays) {
    TempDir home;
    // A stand-in default browser for http(s) addresses, found through GIO.
    const auto browser = home.write("fake-browser", "#!/bin/sh\necho \"$1\" >> \"$HOME/opened.txt\"\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    home.write("data/applications/fake-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=" + browser.string() +
                   " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    home.write("config/mimeapps.list",
               "[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n"
               "x-scheme-handler/http=fake-browser.desktop\n");
    const WindowRun run = run_window(home, R"(
        const click = (href, target) => {
          const a = document.createElement("a");
          a.href = href;
          if (target) a.target = target;
          const inner = document.createElement("span");
          a.appendChild(inner);
          document.body.appendChild(a);
          inner.click();
        };
        click("https://example.org/opened", "_blank");
        click("https://example.org/same-window");
        click("ftp://example.org/other-scheme", "_blank");
        await new Promise((r) => setTimeout(r, 1500));
        return location.origin + location.pathname;)");
    EXPECT_EQ(text(run.result), R"("varnholt://localhost/")");
    EXPECT_EQ(vh::test::read_all(home.path() / "opened.txt"), "https://example.org/opened\n");
}

TEST(RealWindow, LocalStorageSurvivesARestart) {
    TempDir home;
    const WindowRun first = run_window(home, R"(localStorage.setItem("varnholt.e2e", "kept"); return "stored";)");
    EXPECT_EQ(text(first.result), R"("stored")");
    const WindowRun second = run_window(home, R"(return localStorage.getItem("varnholt.e2e");)");
    EXPECT_EQ(text(second.result), R"("kept")");
}

TEST(RealWindow, ClosingTheWindowEndsTheProcessWhileACommandRuns) {
    TempDir home;
    const WindowRun run = run_window(home, R"(
        const host = window.__VARNHOLT_HOST__;
        host.invoke("e2e_sleep", { ms: 30000 });
        await host.currentWindow().close();
        await new Promise((r) => setTimeout(r, 30000));
        return "still running";)");
    EXPECT_TRUE(run.process.started);
    EXPECT_FALSE(run.process.timed_out);
    EXPECT_EQ(run.process.exit_code, 0);
    EXPECT_LT(run.took, std::chrono::seconds(20));
    EXPECT_EQ(run.process.out.find("still running"), std::string::npos);
}

TEST(Startup, WithoutADisplayTheProgramEndsWithStatus101) {
    TempDir home;
    std::vector<std::string> argv = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    for (auto& v : home_env(home)) argv.push_back(v);
    argv.push_back(VARNHOLT_PROGRAM);
    const auto run = vh::platform::run_process(argv, std::chrono::seconds(20));
    EXPECT_EQ(run.exit_code, 101);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("running the application failed"), std::string::npos) << run.err;
}

}  // namespace
