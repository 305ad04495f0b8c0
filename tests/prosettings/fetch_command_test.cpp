/*
 * Tries the download of player pages against a scripted HTTP server on the loopback address, which
 * stands in for the site through VARNHOLT_PROSETTINGS_HOST. NO_PROXY keeps these requests from
 * going through a proxy set on the machine. Most tests run the whole command, the ones on time
 * limits call fetch_page directly, and the ones on exit drive a session. Expected records come
 * from the page parser itself, so a mismatch points at the download and not at the parsing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "commands/prosettings/page_fetch.hpp"
#include "commands/prosettings/page_scraper.hpp"
#include "json/codec.hpp"
#include "json/parse.hpp"
#include "support/loopback_server.hpp"
#include "support/harness.hpp"
#include "support/session_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using vh::test::http_answer;
using vh::test::LoopbackServer;
using vh::test::ScriptedAnswer;

struct Answer {
    int exit_code;
    std::string value;  // the compact record, or the error text
};

// Runs the command with the site's host name pointed at `server`.
Answer fetch(const LoopbackServer& server, const std::string& url) {
    const auto run = vh::test::invoke("fetch_prosettings_player",
                                      vh::json::to_text(std::map<std::string, std::string>{{"url", url}}),
                                      {{{"VARNHOLT_PROSETTINGS_HOST", server.host()}, {"NO_PROXY", "127.0.0.1"}}, ""});
    std::string value = run.out;
    // An error is printed as a JSON string and is decoded here for comparing with plain text. A
    // record stays as printed, so it is compared byte for byte.
    if (run.exit_code == 1) value = vh::json::parse(run.out).as_string();
    return {run.exit_code, value};
}

// The address is part of the record, so pass the one given to the command, not the one a redirect
// led to.
std::string record_of(const std::string& page, const std::string& url) {
    return vh::json::to_text(vh::prosettings::parse_pro_player_page(page, url));
}

std::string fixture_page() {
    return vh::test::read_all(std::string(VARNHOLT_FIXTURES) + "/prosettings/player_page.html");
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(FetchCommand, AnswersTheRecordOfTheDownloadedPage) {
    const std::string page = fixture_page();
    const std::string not_found = "<html><body><h1>Page not found</h1></body></html>";
    LoopbackServer server({
        {"/players/alpha", http_answer(200, page, "Content-Type: text/html; charset=utf-8\r\n")},
        {"/players/old-alpha", http_answer(301, "", "Location: /players/alpha\r\n")},
        {"/players/nobody", http_answer(404, not_found)},
    });
    const std::string base = "http://" + server.host();
    const struct {
        std::string url;
        std::string page;
    } cases[] = {
        {base + "/players/alpha", page},
        {base + "/players/old-alpha", page},  // redirects are followed; source_url stays as passed
        {base + "/players/nobody", not_found},  // any status is a page
    };
    for (const auto& c : cases) {
        const Answer answer = fetch(server, c.url);
        EXPECT_EQ(answer.exit_code, 0) << answer.value;
        EXPECT_EQ(answer.value, record_of(c.page, c.url)) << c.url;
    }
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The line breaks on both sides make the header match as a whole line. The cases run one after
    // another, so requests[0] belongs to the first.
    EXPECT_NE(requests[0].find("\r\nUser-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                               "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36\r\n"),
              std::string::npos)
        << requests[0];
    EXPECT_TRUE(starts_with(requests[0], "GET /players/alpha HTTP/1.1\r\n")) << requests[0];
}

TEST(FetchCommand, DecodesTheBodyAsUtf8WithReplacements) {
    // The header claims iso-8859-1, where the byte E9 would be a letter. The replacement character
    // expected below shows that the claimed charset is not followed.
    LoopbackServer server({{"/players/rene", http_answer(200, "<title>Ren\xE9 \xFF\xFE CS2</title>",
                                                         "Content-Type: text/html; charset=iso-8859-1\r\n")}});
    const Answer answer = fetch(server, "http://" + server.host() + "/players/rene");
    ASSERT_EQ(answer.exit_code, 0) << answer.value;
    // E9 before a blank is no complete UTF-8 sequence and becomes one U+FFFD, the bytes EF BF BD.
    // FF and FE cannot occur in UTF-8 and become one each, which makes three in all.
    EXPECT_EQ(vh::json::parse(answer.value).as_object()[0].second.as_string(),
              "Ren\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(FetchCommand, RefusesAddressesOutsideThePlayerPagesWithoutARequest) {
    LoopbackServer server({{"/players/alpha", http_answer(200, fixture_page())}});
    const std::string host = server.host();
    const std::string refusal = "URL must be from " + host + "/players/";
    // In order: another folder, no scheme, a scheme other than HTTP, the right prefix inside a
    // query, a path that climbs out with `..`, and a zero byte before such a path. The zero byte
    // is added as a char because a string literal would be cut off at it.
    const std::vector<std::string> refused = {
        "http://" + host + "/teams/alpha",           host + "/players/alpha",
        "file://" + host + "/players/alpha",         "http://" + host + "/search?next=" + host + "/players/alpha",
        "http://" + host + "/players/../etc/passwd", "http://" + host + "/players/nul" + '\0' + "/../../x",
    };
    for (const auto& url : refused) {
        const Answer answer = fetch(server, url);
        EXPECT_EQ(answer.exit_code, 1);
        EXPECT_EQ(answer.value, refusal) << url;
    }
    // The error text alone would not show whether the server had been contacted before the
    // refusal.
    EXPECT_TRUE(server.requests().empty());
}

TEST(FetchCommand, RequestFailuresAreNetworkErrors) {
    LoopbackServer server({
        {"/players/to-ftp", http_answer(302, "", "Location: ftp://127.0.0.1/players/x\r\n")},
        {"/players/to-file", http_answer(302, "", "Location: file:///etc/hostname\r\n")},
        {"/players/loop", http_answer(302, "", "Location: /players/loop\r\n")},
    });
    const std::string host = server.host();
    // The first two show that a redirect may not lead to another scheme: the ftp and file targets
    // end in an error instead of being opened.
    const std::vector<std::string> failing = {
        "http://" + host + "/players/to-ftp",
        "http://" + host + "/players/to-file",
        "http://" + host + "/players/loop",  // eleven redirects
        "http://" + host + "/players/bad address",
    };
    for (const auto& url : failing) {
        const Answer answer = fetch(server, url);
        EXPECT_EQ(answer.exit_code, 1) << url;
        EXPECT_TRUE(starts_with(answer.value, "Network error: ")) << url << " → " << answer.value;
    }
}

TEST(FetchCommand, BodyLargerThan16MiBIsAReadError) {
    // 16u << 20 is 16777216 bytes. One byte more fails, while a body of just that size still
    // passes, so the limit itself is allowed.
    LoopbackServer server({{"/players/huge", http_answer(200, std::string((16u << 20) + 1, 'a'))},
                           {"/players/limit", http_answer(200, std::string(16u << 20, 'a'))}});
    const Answer huge = fetch(server, "http://" + server.host() + "/players/huge");
    EXPECT_EQ(huge.exit_code, 1);
    EXPECT_TRUE(starts_with(huge.value, "Read error: ")) << huge.value;
    EXPECT_EQ(fetch(server, "http://" + server.host() + "/players/limit").exit_code, 0);
}

// The milliseconds the client says it waited ("… timed out after N milliseconds …"):
// unlike the run's wall time, this does not grow with the machine's load.
long waited_ms(const std::string& error) {
    // The searched text has six characters, so the number starts at `at + 6`, and stol stops at
    // the blank after it. An error without the text gives -1, which fails the lower bound that the
    // callers check.
    const std::size_t at = error.find("after ");
    return at == std::string::npos ? -1 : std::stol(error.substr(at + 6));
}

// The download's limits with a short limit of the test's own in place of the command's 15 seconds;
// the slack covers the client's own wake-up on a loaded machine.
constexpr std::chrono::milliseconds test_limit = 1s, slack = 5s;

// This runs in the test's own process, so NO_PROXY is set here and stays set for the tests that
// follow.
vh::prosettings::FetchedPage fetch_within_test_limit(const LoopbackServer& server, const std::string& path) {
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    return vh::prosettings::fetch_page("http://" + server.host() + path, test_limit);
}

TEST(FetchCommand, NoResponseHeadWithinTheLimitIsANetworkError) {
    // The answer is due after 50 seconds, far beyond the limit and the slack together (6 seconds),
    // so an end within the bounds comes from the limit.
    LoopbackServer server({{"/players/slow", ScriptedAnswer{{{50s, "HTTP/1.1 200 OK\r\n\r\n"}}}}});
    const auto page = fetch_within_test_limit(server, "/players/slow");
    EXPECT_TRUE(starts_with(page.error, "Network error: ")) << page.error;
    // The lower bound rules out an error that came at once, such as a refused connection.
    EXPECT_GE(waited_ms(page.error), test_limit.count());
    EXPECT_LT(waited_ms(page.error), (test_limit + slack).count()) << page.error;
}

TEST(FetchCommand, BodyTrickledPastTheLimitIsAReadError) {
    // The head comes at once; then one byte every fifth of a second for ten seconds.
    ScriptedAnswer trickle{{{0ms, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"}}};
    // Fifty bytes at 200 ms apart take ten seconds. No single gap comes near the one-second limit,
    // so a limit on idle time would not strike: the limit has to cover the whole transfer.
    for (int i = 0; i < 50; ++i) trickle.steps.push_back({200ms, "x"});
    LoopbackServer server({{"/players/trickle", trickle}});
    const auto page = fetch_within_test_limit(server, "/players/trickle");
    // The head had arrived, so running out of time now counts as a read error and not as a network
    // error.
    EXPECT_TRUE(starts_with(page.error, "Read error: ")) << page.error;
    EXPECT_GE(waited_ms(page.error), test_limit.count());
    EXPECT_LT(waited_ms(page.error), (test_limit + slack).count()) << page.error;
}

TEST(FetchCommand, ExitDuringADownloadStopsItFirst) {
    // The server would answer long after the download's 15-second limit.
    LoopbackServer server({{"/players/slow", ScriptedAnswer{{{50s, "HTTP/1.1 200 OK\r\n\r\n"}}}}});
    const std::string url = "http://" + server.host() + "/players/slow";
    vh::test::SessionProcess session({{"VARNHOLT_PROSETTINGS_HOST", server.host()}, {"NO_PROXY", "127.0.0.1"}});
    // The leading `&` lets the session read its next line while the fetch is still running,
    // without which `exit` would have to wait.
    session.send("& fetch_prosettings_player " + vh::json::to_text(std::map<std::string, std::string>{{"url", url}}));
    // Without this wait the exit could overtake the fetch, and no download would be there to stop.
    ASSERT_TRUE(server.wait_for_requests(1));
    const auto exit_sent = std::chrono::steady_clock::now();
    session.send("exit");
    // The interrupted fetch prints no answer, neither a record nor an error.
    EXPECT_EQ(session.finish(), std::vector<std::string>{});
    EXPECT_EQ(session.exit_status(), 0);
    // An exit that waited for the download would end at its 15-second limit at the soonest.
    EXPECT_LT(std::chrono::steady_clock::now() - exit_sent, vh::prosettings::page_time_limit);
    // A stopped download is not tried again.
    EXPECT_EQ(server.requests().size(), 1u);
}

// The first fetch loads and starts the HTTP library on its worker; an exit that comes meanwhile,
// or just after, ends the process with its status and never tears the library down under it.
TEST(FetchCommand, ExitRightAfterTheFirstFetchStartsEndsCleanly) {
    LoopbackServer server({{"/players/slow", ScriptedAnswer{{{5s, "HTTP/1.1 200 OK\r\n\r\n"}}}}});
    const std::string command =
        "& fetch_prosettings_player " +
        vh::json::to_text(std::map<std::string, std::string>{{"url", "http://" + server.host() + "/players/slow"}});
    // Exits 0 to 7 ms after the fetch starts, five runs each.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int delay_ms = attempt % 8;
        // Each attempt needs a process of its own, since the library is loaded just once in each.
        // The `sleep` line moves the exit by 0 to 7 ms, to meet different moments of that start.
        const vh::test::HarnessRun run = vh::test::run_harness(
            {"--session"}, {{{"VARNHOLT_PROSETTINGS_HOST", server.host()}, {"NO_PROXY", "127.0.0.1"}},
                            command + "\nsleep " + std::to_string(delay_ms) + "\nexit\n"});
        ASSERT_EQ(run.exit_code, 0) << "exit " << delay_ms << " ms after the fetch started";
    }
}

}  // namespace
