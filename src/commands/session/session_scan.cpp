#include "commands/session/session_scan.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "json/parse.hpp"
#include "json/short_number.hpp"
#include "text/utf8.hpp"

namespace vh::session {

namespace {

// Thrown when the text leaves the plain form this reader knows.
struct Unsure {};

enum class Kind { u64, f32, optional_u64, optional_f32, boolean, cause, optional_text };

struct FrameField {
    std::string_view name;
    Kind kind;
};

constexpr std::array<FrameField, 17> kFrameFields = {{
    {"timestamp_ms", Kind::u64},
    {"elapsed_ms", Kind::u64},
    {"frame_time_ms", Kind::u64},
    {"cpu_pct", Kind::f32},
    {"gpu_pct", Kind::optional_f32},
    {"ram_pct", Kind::f32},
    {"ram_used_mb", Kind::u64},
    {"gpu_vram_used_mb", Kind::optional_u64},
    {"cpu_temp", Kind::optional_f32},
    {"gpu_temp", Kind::optional_f32},
    {"disk_read_mbps", Kind::f32},
    {"disk_write_mbps", Kind::f32},
    {"nvme_temp", Kind::optional_f32},
    {"pagefile_mb", Kind::u64},
    {"is_stutter", Kind::boolean},
    {"stutter_cause", Kind::cause},
    {"stutter_reason", Kind::optional_text},
}};

constexpr std::uint32_t kRequiredFrameFields = [] {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < kFrameFields.size(); ++i) {
        const Kind k = kFrameFields[i].kind;
        if (k != Kind::optional_u64 && k != Kind::optional_f32 && k != Kind::optional_text) mask |= 1u << i;
    }
    return mask;
}();

// The text of one frame as the pretty writer lays it out, around its values:
// piece i comes before field i's value, the last piece closes the frame.
struct Piece {
    char text[40] = {};
    std::size_t size = 0;

    constexpr void add(std::string_view s) {
        for (const char c : s) text[size++] = c;
    }
};

constexpr std::array<Piece, kFrameFields.size() + 1> kWrittenFramePieces = [] {
    std::array<Piece, kFrameFields.size() + 1> out;
    for (std::size_t i = 0; i < kFrameFields.size(); ++i) {
        out[i].add(i == 0 ? "{" : ",");
        out[i].add("\n      \"");
        out[i].add(kFrameFields[i].name);
        out[i].add("\": ");
    }
    out.back().add("\n    }");
    return out;
}();

// The file's bytes in a buffer that is filled again as the reading moves on:
// the bytes not yet taken move to its front and the file's next ones follow.
class Chunks {
public:
    Chunks(std::span<char> buffer, const ReadMore& read_more) : buffer_(buffer), read_more_(read_more) {}

    bool at_end() const { return at_end_; }
    std::size_t size() const { return buffer_.size(); }

    // Keeps the bytes from `from` on and fills the buffer behind them; the
    // bytes now held.
    std::string_view keep_from(std::size_t from) {
        std::memmove(buffer_.data(), buffer_.data() + from, held_ - from);
        held_ -= from;
        while (!at_end_ && held_ < buffer_.size()) {
            const std::size_t n = read_more_(buffer_.subspan(held_));
            if (n == 0) at_end_ = true;
            held_ += n;
        }
        return {buffer_.data(), held_};
    }

private:
    std::span<char> buffer_;
    const ReadMore& read_more_;
    std::size_t held_ = 0;
    bool at_end_ = false;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    // Reads ahead more than any frame of ours takes, or half a small buffer.
    explicit Scanner(Chunks& chunks)
        : chunks_(&chunks), text_(chunks.keep_from(0)), lookahead_(std::min<std::size_t>(16 << 10, chunks.size() / 2)) {}

    SessionInfo session() {
        std::optional<SessionInfo> info;
        bool frames = false;
        expect('{');
        if (skip_blank_peek() == '}') throw Unsure{};
        for (;;) {
            read_ahead();
            const std::string_view key = plain_string();
            expect(':');
            if (key == "info" && !info) {
                info = summary();
            } else if (key == "frames" && !frames) {
                frame_list();
                frames = true;
            } else {
                throw Unsure{};
            }
            if (!next_member('}')) break;
        }
        if (!info || !frames) throw Unsure{};
        // Only blanks may follow, to the end of the file.
        for (;;) {
            skip_blank_peek();
            if (pos_ != text_.size()) throw Unsure{};
            if (!chunks_ || chunks_->at_end()) break;
            text_ = chunks_->keep_from(pos_);
            pos_ = 0;
        }
        return std::move(*info);
    }

private:
    Chunks* chunks_ = nullptr;
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lookahead_ = 0;

    // Before a frame or a member: when fewer bytes than the lookahead are
    // left and the file goes on, reads on. A value that runs to the end of
    // the buffer anyway leaves the plain form and ends the quick reading.
    void read_ahead() {
        if (!chunks_ || chunks_->at_end() || text_.size() - pos_ >= lookahead_) return;
        text_ = chunks_->keep_from(pos_);
        pos_ = 0;
    }

    // The next non-blank character without taking it; '\0' at the end.
    char skip_blank_peek() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
            ++pos_;
        }
        return '\0';
    }

    void expect(char c) {
        if (skip_blank_peek() != c) throw Unsure{};
        ++pos_;
    }

    // After a member or element: true for ",", false for the closing character.
    bool next_member(char close) {
        const char c = skip_blank_peek();
        ++pos_;
        if (c == ',') return true;
        if (c == close) return false;
        throw Unsure{};
    }

    // A string without escapes or control characters, its UTF-8 checked.
    std::string_view plain_string() {
        expect('"');
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') return text_.substr(start, pos_++ - start);
            if (c == '\\' || c < 0x20) throw Unsure{};
            if (c < 0x80) {
                ++pos_;
                continue;
            }
            std::size_t end = pos_ + 1;
            while (end < text_.size() && end - pos_ < 4 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
            if (!text::is_valid_utf8(text_.substr(pos_, end - pos_))) throw Unsure{};
            pos_ = end;
        }
        throw Unsure{};
    }

    // Takes `"name"` when it comes next.
    bool quoted_at(std::string_view name) {
        if (skip_blank_peek() != '"') return false;
        const std::size_t end = pos_ + 1 + name.size();
        if (end >= text_.size() || text_[end] != '"' || text_.compare(pos_ + 1, name.size(), name) != 0) return false;
        pos_ = end + 1;
        return true;
    }

    static std::uint64_t load8(const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }

    // The end of the run of ASCII digits from `at`; eight bytes per step where
    // the text has them (bytes in little-endian order).
    std::size_t digits_end(std::size_t at) const {
        constexpr std::uint64_t zeros = 0x3030303030303030ull, six = 0x0606060606060606ull, high = 0xF0F0F0F0F0F0F0F0ull;
        if constexpr (std::endian::native == std::endian::little) {
            while (at + 8 <= text_.size()) {
                const std::uint64_t a = load8(text_.data() + at) ^ zeros;
                // A byte is a digit when it is 0..9 after the xor; a carry can
                // only spoil bytes after the first one that is not.
                const std::uint64_t not_digit = (a | (a + six)) & high;
                if (not_digit) return at + std::size_t(std::countr_zero(not_digit)) / 8;
                at += 8;
            }
        }
        while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9') ++at;
        return at;
    }

    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool null() { return skip_blank_peek() == 'n' && literal("null"); }

    // A non-negative integer that fits 64 bits, without fraction or exponent.
    void unsigned_integer() {
        skip_blank_peek();
        const std::size_t start = pos_;
        pos_ = digits_end(pos_);
        const std::size_t digits = pos_ - start;
        if (digits == 0 || digits > 20 || (digits > 1 && text_[start] == '0')) throw Unsure{};
        if (digits == 20 && text_.substr(start, 20) > "18446744073709551615") throw Unsure{};
        end_of_number();
    }

    // Any number of plain size: sign, digits, an optional fraction; no exponent.
    void number() {
        skip_blank_peek();
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        const std::size_t int_start = pos_;
        pos_ = digits_end(pos_);
        const std::size_t int_digits = pos_ - int_start;
        // Beyond 38 integer digits a number may pass the f32 range, which the full reader refuses.
        if (int_digits == 0 || int_digits > 38 || (int_digits > 1 && text_[int_start] == '0')) throw Unsure{};
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            const std::size_t frac_start = pos_;
            pos_ = digits_end(pos_);
            if (pos_ == frac_start) throw Unsure{};
        }
        if (pos_ - start > 40) throw Unsure{};
        end_of_number();
    }

    void end_of_number() {
        if (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == 'e' || c == 'E' || c == '.' || (c >= '0' && c <= '9')) throw Unsure{};
        }
    }

    void boolean() {
        skip_blank_peek();
        if (!literal("true") && !literal("false")) throw Unsure{};
    }

    static bool is_cause(std::string_view s) {
        for (const auto& e : json_enum(static_cast<const StutterCause*>(nullptr)))
            if (e.name == s) return true;
        return false;
    }

    // A short number checked in one look, when 16 bytes are left to look at;
    // otherwise, or when it is no short number, the field's own reader.
    template <Kind kind>
    void field_value() {
        if constexpr (kind == Kind::optional_u64 || kind == Kind::optional_f32)
            if (null()) return;
        if constexpr (kind == Kind::u64 || kind == Kind::optional_u64 || kind == Kind::f32 || kind == Kind::optional_f32) {
            if (text_.size() - pos_ >= 16) {
                const char* at = text_.data() + pos_;
                constexpr bool integer = kind == Kind::u64 || kind == Kind::optional_u64;
                if (const std::size_t n = integer ? json::short_unsigned_length(at) : json::short_number_length(at)) {
                    // What follows is the next piece of the layout, never an exponent.
                    pos_ += n;
                    return;
                }
            }
        }
        // Nearly every frame has no stutter: its cause is taken without the string reader.
        if constexpr (kind == Kind::cause)
            if (literal("\"none\"")) return;
        field_value(kind);
    }

    [[gnu::always_inline]] void field_value(Kind kind) {
        switch (kind) {
            case Kind::u64: unsigned_integer(); return;
            case Kind::f32: number(); return;
            case Kind::optional_u64: if (!null()) unsigned_integer(); return;
            case Kind::optional_f32: if (!null()) number(); return;
            case Kind::boolean: boolean(); return;
            case Kind::cause:
                if (!is_cause(plain_string())) throw Unsure{};
                return;
            case Kind::optional_text: if (!null()) plain_string(); return;
        }
    }

    void frame() {
        expect('{');
        std::uint32_t seen = 0;
        if (skip_blank_peek() == '}') throw Unsure{};
        std::size_t guess = 0;  // fields come in declaration order in files we write
        for (;;) {
            std::size_t at = kFrameFields.size();
            if (guess < kFrameFields.size() && quoted_at(kFrameFields[guess].name)) {
                at = guess;
            } else {
                const std::string_view key = plain_string();
                for (std::size_t i = 0; i < kFrameFields.size(); ++i)
                    if (kFrameFields[i].name == key) at = i;
                if (at == kFrameFields.size()) throw Unsure{};
            }
            if (seen >> at & 1u) throw Unsure{};
            seen |= 1u << at;
            guess = at + 1;
            expect(':');
            field_value(kFrameFields[at].kind);
            if (!next_member('}')) break;
        }
        if ((seen & kRequiredFrameFields) != kRequiredFrameFields) throw Unsure{};
    }

    // Compares eight bytes at a time, the last eight overlapping the ones before.
    template <std::size_t i>
    bool piece() {
        constexpr const Piece& expected = kWrittenFramePieces[i];
        constexpr std::size_t n = expected.size;
        if (text_.size() - pos_ < n) return false;
        const char* at = text_.data() + pos_;
        if constexpr (n >= 8) {
            for (std::size_t k = 0; k + 8 < n; k += 8)
                if (load8(at + k) != load8(expected.text + k)) return false;
            if (load8(at + n - 8) != load8(expected.text + n - 8)) return false;
        } else {
            for (std::size_t k = 0; k < n; ++k)
                if (at[k] != expected.text[k]) return false;
        }
        pos_ += n;
        return true;
    }

    template <std::size_t... i>
    bool written_fields(std::index_sequence<i...>) {
        return ((piece<i>() && (field_value<kFrameFields[i].kind>(), true)) && ...);
    }

    // A frame laid out exactly as the pretty writer writes it: its keys and
    // blanks matched whole, its values read as frame() reads them. False, with
    // nothing taken, when the layout differs anywhere.
    bool written_frame() {
        const std::size_t start = pos_;
        if (written_fields(std::make_index_sequence<kFrameFields.size()>()) && piece<kFrameFields.size()>()) return true;
        pos_ = start;
        return false;
    }

    void frame_list() {
        expect('[');
        if (skip_blank_peek() == ']') {
            ++pos_;
            return;
        }
        do {
            read_ahead();
            skip_blank_peek();
            if (!written_frame()) frame();
        } while (next_member(']'));
    }

    // The summary object, read by the full reader from its own span.
    SessionInfo summary() {
        if (skip_blank_peek() != '{') throw Unsure{};
        const std::size_t start = pos_;
        int depth = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                pos_ -= 1;
                plain_string();
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0) break;
            }
        }
        if (depth != 0) throw Unsure{};
        try {
            return json::from_stored_text<SessionInfo>(text_.substr(start, pos_ - start));
        } catch (const json::ParseError&) {
            throw Unsure{};
        }
    }
};

}  // namespace

std::optional<SessionInfo> scan_session_info(std::string_view text) {
    try {
        return Scanner(text).session();
    } catch (const Unsure&) {
        return std::nullopt;
    }
}

std::optional<SessionInfo> scan_session_info(std::span<char> buffer, const ReadMore& read_more) {
    try {
        Chunks chunks(buffer, read_more);
        return Scanner(chunks).session();
    } catch (const Unsure&) {
        return std::nullopt;
    }
}

}  // namespace vh::session
