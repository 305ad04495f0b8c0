#pragma once
// What every command sees: its arguments, the event sink, and the way it fails.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "json/codec.hpp"
#include "json/member_index.hpp"
#include "json/reader.hpp"
#include "json/value.hpp"

namespace vh {

// A command's error answer; the text reaches the page unchanged.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& text) : std::runtime_error(text), text_(text) {}
    explicit CommandError(const char* text) : CommandError(std::string(text)) {}
    // The whole text: what() ends at a NUL, which a path named in it may hold.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Events from the back end to the page ("cs2://config-changed").
class EventSink {
public:
    virtual ~EventSink() = default;
    // `payload_json` is compact JSON text.
    virtual void emit(std::string_view event, std::string payload_json) = 0;
};

// The request payload: the arguments' JSON text, one whole value (none when
// empty), or raw bytes that no command accepts. The text is checked once, and
// the places of its top-level members noted on the way; arguments are then read
// straight from their place, so a huge value is built only when a command takes it.
class Payload {
public:
    // No arguments at all.
    Payload() = default;

    // Checks that `text` is one JSON value; throws json::ParseError.
    static Payload parse(std::string text);
    // The next value of `reader`, which reads `text`, checked as it is taken.
    static Payload read(json::TextReader& reader, std::string_view text);
    static Payload of(const json::Value& value);
    static Payload bytes();

    const std::string& json() const { return json_; }
    bool is_bytes() const { return is_bytes_; }
    // A reader at the value of the last member named `key`; none when the
    // payload is no object or has no such member.
    std::optional<json::TextReader> member(std::string_view key) const { return members_.find(json_, key); }

private:
    std::string json_;
    json::MemberIndex members_;
    bool is_bytes_ = false;
};

// Reads a command's arguments by key; every refusal names the key and command.
// The name is copied, so one built on the spot may be passed; the payload is
// only referred to and must outlive the Args.
class Args {
public:
    Args(std::string_view command, const Payload& payload) : command_(command), payload_(payload) {}
    Args(std::string_view command, Payload&& payload) = delete;

    template <class T>
    T required(std::string_view key) const {
        std::optional<json::TextReader> v = lookup(key);
        if (!v) refuse(key, "command " + std::string(command_) + " missing required key " + std::string(key));
        return convert<T>(key, *v);
    }

    template <class T>
    std::optional<T> optional(std::string_view key) const {
        std::optional<json::TextReader> v = lookup(key);
        if (!v || v->peek() == json::TextReader::Kind::null) return std::nullopt;
        return convert<T>(key, *v);
    }

    std::string_view command() const { return command_; }

private:
    // Payload::member, once the key is noted and a bytes payload refused.
    std::optional<json::TextReader> lookup(std::string_view key) const;
    [[noreturn]] void refuse(std::string_view key, const std::string& reason) const;

    template <class T>
    T convert(std::string_view key, json::TextReader& v) const {
        try {
            return json::read<T>(v, json::ReadContext{json::Source::arguments});
        } catch (const json::ReadError& e) {
            refuse(key, e.what());
        }
    }

    std::string command_;
    const Payload& payload_;
};

struct CommandContext {
    const Args& args;
    EventSink& events;
};

// A command's body: reads its arguments, does its work and answers compact JSON
// text, or throws CommandError.
using CommandFn = std::string (*)(CommandContext&);

}  // namespace vh
