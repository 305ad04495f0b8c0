/*
 * Checks how a message from the page is read into a command with its payload, or refused with a
 * fixed text, and how replies are marked. Reading depends on three things: the message, the
 * expected invoke key and the address of the sending page. The tests vary one of them at a time,
 * so each refusal text shows which check stopped the message.
 */
#include <gtest/gtest.h>

#include "host/bridge_request.hpp"

namespace vh::host {
namespace {

constexpr const char* key = "U3LS+clg8iF:IAG&<)V8";
constexpr const char* page = "varnholt://localhost/settings";

// Returns the refusal text, or an empty string when the message was accepted. The text is copied
// out because the variant it lives in ends with the function.
std::string refusal(std::string_view message, std::string_view uri = page) {
    auto read = read_bridge_request(message, key, uri);
    const auto* r = std::get_if<Refusal>(&read);
    return r ? r->text : "";
}

TEST(BridgeRequest, ReadsCommandAndArguments) {
    auto read = read_bridge_request(
        R"({"key":"U3LS+clg8iF:IAG&<)V8","cmd":"detect_cs2","args":{"overridePath":null},"bytes":false})", key, page);
    ASSERT_TRUE(std::holds_alternative<BridgeRequest>(read));
    const BridgeRequest& request = std::get<BridgeRequest>(read);
    EXPECT_EQ(request.command, "detect_cs2");
    EXPECT_FALSE(request.payload.is_bytes());
    EXPECT_EQ(request.payload.json(), R"({"overridePath":null})");

    // With the bytes flag set and no args, the payload is marked as bytes and its JSON text is
    // empty.
    auto bytes = read_bridge_request(R"({"key":"U3LS+clg8iF:IAG&<)V8","cmd":"list_backups","bytes":true})", key, page);
    EXPECT_TRUE(std::get<BridgeRequest>(bytes).payload.is_bytes());
    EXPECT_EQ(std::get<BridgeRequest>(bytes).payload.json(), "");

    // Of a repeated member the last counts; the arguments are taken as their text stands.
    auto repeated = read_bridge_request(R"({"cmd":"x","key":"U3LS+clg8iF:IAG&<)V8","args":[1],"cmd":"detect_cs2",)"
                                        R"("args" : { "a" : [ 1 , 2 ] } })",
                                        key, page);
    ASSERT_TRUE(std::holds_alternative<BridgeRequest>(repeated));
    EXPECT_EQ(std::get<BridgeRequest>(repeated).command, "detect_cs2");
    EXPECT_EQ(std::get<BridgeRequest>(repeated).payload.json(), R"({ "a" : [ 1 , 2 ] })");
}

TEST(BridgeRequest, RefusesWrongKeysAndOtherOrigins) {
    const std::string good = R"({"key":"U3LS+clg8iF:IAG&<)V8","cmd":"list_backups","args":{}})";
    // The three wrong keys differ in the last character, are missing, or are one character short,
    // so a matching beginning is not enough.
    EXPECT_EQ(refusal(R"({"key":"U3LS+clg8iF:IAG&<)V9","cmd":"list_backups"})"), "Request refused: wrong invoke key");
    EXPECT_EQ(refusal(R"({"cmd":"list_backups"})"), "Request refused: wrong invoke key");
    EXPECT_EQ(refusal(R"({"key":"U3LS+clg8iF:IAG&<)V","cmd":"list_backups"})"), "Request refused: wrong invoke key");
    // The key is right here but the command is missing, which makes the message malformed.
    EXPECT_EQ(refusal(R"({"key":"U3LS+clg8iF:IAG&<)V8"})"), "Request refused: malformed message");
    EXPECT_EQ(refusal("not json"), "Request refused: malformed message");
    EXPECT_EQ(refusal(good.substr(0, good.size() - 1)), "Request refused: malformed message");
    EXPECT_EQ(refusal(good + "x"), "Request refused: malformed message");
    // The fault lies inside args. Although args are handed on as text, they must still be valid
    // JSON.
    EXPECT_EQ(refusal(R"({"key":"U3LS+clg8iF:IAG&<)V8","cmd":"list_backups","args":[1,]})"),
              "Request refused: malformed message");
    // An array is valid JSON but has no key member, so it fails as a wrong key and not as
    // malformed.
    EXPECT_EQ(refusal(R"(["U3LS+clg8iF:IAG&<)V8","list_backups"])"), "Request refused: wrong invoke key");
    // The message itself is good, so only the address can cause the refusal. The list includes a
    // host that merely begins with the right name, the right origin without a path, another scheme
    // and an empty address.
    for (const char* uri : {"https://quenmar.studio/", "varnholt://localhost.evil/", "varnholt://localhost",
                            "http://localhost/", "about:blank", ""})
        EXPECT_EQ(refusal(good, uri), "Request refused: the page is not of the application's origin") << uri;
}

// A message at the cap is read; one byte more is refused before it is parsed, even when it is no JSON.
TEST(BridgeRequest, RefusesMessagesOverTheSizeCap) {
    // The head stops inside an open string and the tail closes it, so filler of any length between
    // them gives valid JSON.
    const std::string head = R"({"key":"U3LS+clg8iF:IAG&<)V8","cmd":"write_autoexec","args":{"lines":[")";
    const std::string tail = R"("]}})";
    const std::string at_cap = head + std::string(max_message_bytes - head.size() - tail.size(), 'x') + tail;
    // Guards the filler arithmetic; a message that missed the cap by a few bytes would still pass
    // the next check and prove nothing about the limit.
    ASSERT_EQ(at_cap.size(), max_message_bytes);
    EXPECT_TRUE(std::holds_alternative<BridgeRequest>(read_bridge_request(at_cap, key, page)));
    const std::string over = "Request refused: the message is larger than 4194304 bytes";
    EXPECT_EQ(refusal(head + std::string(max_message_bytes - head.size() - tail.size() + 1, 'x') + tail), over);
    // Brackets alone would be refused as malformed if parsing came first, so the size text proves
    // the order of the checks.
    EXPECT_EQ(refusal(std::string(max_message_bytes + 1, '[')), over);
}

// The first character tells the page how to take the rest: v is followed by the JSON value, e by
// the plain error text, both without further quoting.
TEST(BridgeRequest, RepliesAreTaggedValueOrErrorText) {
    EXPECT_EQ(value_reply(R"({"found":false})"), R"(v{"found":false})");
    EXPECT_EQ(error_reply("Command x not found"), "eCommand x not found");
}

}  // namespace
}  // namespace vh::host
