#include "commands/session/session_scan.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// piece i comes before field i's value.
struct Piece {
    char text[40] = {};
    std::size_t size = 0;

    constexpr void add(std::string_view s) {
        for (const char c : s) text[size++] = c;
    }
};

constexpr std::array<Piece, kFrameFields.size()> kWrittenFramePieces = [] {
    std::array<Piece, kFrameFields.size()> out;
    for (std::size_t i = 0; i < kFrameFields.size(); ++i) {
        out[i].add(i == 0 ? "{" : ",");
        out[i].add("\n      \"");
        out[i].add(kFrameFields[i].name);
        out[i].add("\": ");
    }
    return out;
}();

// The end of one frame and the separator and "{" of the next.
constexpr std::string_view kBetweenFrames = "\n    },\n    {";

// Past the closing quote of the string opening at `open`, when it holds no
// escape or control character and its UTF-8 is valid; nullptr otherwise, and
// when it runs to `end`.
const char* after_plain_string(const char* open, const char* end) {
    const char* p = open + 1;
    while (p < end) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') return p + 1;
        if (c == '\\' || c < 0x20) return nullptr;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const char* sequence_end = p + 1;
        while (sequence_end < end && sequence_end - p < 4 && (static_cast<unsigned char>(*sequence_end) & 0xC0) == 0x80)
            ++sequence_end;
        if (!text::is_valid_utf8(std::string_view(p, std::size_t(sequence_end - p)))) return nullptr;
        p = sequence_end;
    }
    return nullptr;
}

bool is_cause(std::string_view s) {
    for (const auto& e : json_enum(static_cast<const StutterCause*>(nullptr)))
        if (e.name == s) return true;
    return false;
}

// A frame laid out as the pretty writer writes it, checked with few
// instructions per field and branches only where a value is not a number:
// each piece of the layout compared whole, the compares gathered for one look
// at the frame's end, each value measured in one look where it is short. It
// accepts only what the general reading accepts; anything else it leaves to
// that.

// The bytes a frame's check may look at from its start: every piece and every
// value's 16-byte look (about 700). A string must close kAfterString bytes
// before the text's end, so the pieces and looks after it stay in the text.
constexpr std::size_t kWrittenFrameReach = 1024;
constexpr std::size_t kAfterString = 64;

static_assert([] {
    std::size_t reach = kBetweenFrames.size() + 16;
    for (const Piece& piece : kWrittenFramePieces) reach += piece.size + 16;
    return reach;
}() <= kWrittenFrameReach);
static_assert(kWrittenFramePieces.back().size + 16 + 16 <= kAfterString, "the last piece, a null and the separator");

constexpr Piece kBetweenFramesPiece = [] {
    Piece out;
    out.add(kBetweenFrames);
    return out;
}();

// Field i's piece as an object of its own: a template argument may name it, where some
// compilers refuse an element of the array.
template <std::size_t i>
constexpr Piece kWrittenFramePiece = kWrittenFramePieces[i];

// Whether every piece compared so far matched.
class PiecesMatch {
public:
    template <const Piece& expected>
    [[gnu::always_inline]] void add(const char* at) {
        constexpr std::size_t n = expected.size;
        static_assert(n <= 32, "two looks cover a piece");
#if defined(__SSE2__)
        // One look covers a short piece, the bytes past it ignored; two cover a
        // longer one, the second overlapping the first.
        const auto load = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        if constexpr (n < 16) {
            constexpr std::array<char, 16> beyond = [] {
                std::array<char, 16> out{};
                for (std::size_t k = n; k < 16; ++k) out[k] = char(0xFF);
                return out;
            }();
            same_ =
                _mm_and_si128(same_, _mm_or_si128(_mm_cmpeq_epi8(load(at), load(expected.text)), load(beyond.data())));
        } else {
            same_ =
                _mm_and_si128(same_, _mm_and_si128(_mm_cmpeq_epi8(load(at), load(expected.text)),
                                                   _mm_cmpeq_epi8(load(at + n - 16), load(expected.text + n - 16))));
        }
#else
        same_ &= std::memcmp(at, expected.text, n) == 0;
#endif
    }

    [[gnu::always_inline]] bool all() const {
#if defined(__SSE2__)
        return _mm_movemask_epi8(same_) == 0xFFFF;
#else
        return same_;
#endif
    }

private:
#if defined(__SSE2__)
    __m128i same_ = _mm_set1_epi8(char(0xFF));
#else
    bool same_ = true;
#endif
};

[[gnu::always_inline]] inline bool starts_with(const char* at, std::string_view word) {
    return std::memcmp(at, word.data(), word.size()) == 0;
}

// The length of the string value of a cause or a reason at `at`, or 0.
template <Kind kind>
[[gnu::noinline]] std::size_t quoted_value_length(const char* at, const char* end) {
    if (*at != '"') return 0;
    const char* close = after_plain_string(at, end - kAfterString);
    if (!close) return 0;
    if constexpr (kind == Kind::cause)
        if (!is_cause(std::string_view(at + 1, std::size_t(close - at - 2)))) return 0;
    return std::size_t(close - at);
}

// A field's value: its length, at most 16 unless it is a string, and whether
// the quick check takes it.
struct ValueLook {
    std::size_t length;
    bool ok;

    [[gnu::always_inline]] ValueLook(json::ShortNumber n) : length(n.length), ok(n.ok) {}
    [[gnu::always_inline]] ValueLook(std::size_t n, bool taken) : length(n), ok(taken) {}
};

template <Kind kind>
[[gnu::always_inline]] inline ValueLook look_at_value(const char* at, const char* end) {
    if constexpr (kind == Kind::u64) return json::short_unsigned(at);
    if constexpr (kind == Kind::f32) return json::short_number(at);
    if constexpr (kind == Kind::optional_u64)
        return starts_with(at, "null") ? ValueLook(4, true) : ValueLook(json::short_unsigned(at));
    if constexpr (kind == Kind::optional_f32)
        return starts_with(at, "null") ? ValueLook(4, true) : ValueLook(json::short_number(at));
    if constexpr (kind == Kind::boolean) {
        const bool yes = starts_with(at, "true"), no = starts_with(at, "false");
        return {std::size_t(yes) * 4 + std::size_t(no) * 5, yes || no};
    }
    // Nearly every frame has no stutter.
    if constexpr (kind == Kind::cause || kind == Kind::optional_text) {
        if (starts_with(at, kind == Kind::cause ? std::string_view("\"none\"") : std::string_view("null"))) [[likely]]
            return {kind == Kind::cause ? 6u : 4u, true};
        const std::size_t n = quoted_value_length<kind>(at, end);
        return {n, n != 0};
    }
}

// The next frame of each of several runs, checked field by field in step,
// since each one's fields form a chain of lengths: in the written layout and
// followed by the separator before the next one. One verdict for them all, so
// the check keeps few registers.
template <std::size_t runs>
class FramesInStep {
public:
    explicit FramesInStep(const std::array<const char*, runs>& starts) : at_(starts) {}

    // Takes the frames; false, with `starts` unmoved, when one is not taken.
    [[gnu::always_inline]] bool take(std::array<const char*, runs>& starts, const char* end) {
        check(end, std::make_index_sequence<kFrameFields.size()>(), std::make_index_sequence<runs>());
        if (!(values_ & pieces_.all())) return false;
        starts = at_;
        return true;
    }

private:
    // Every run's position moves past each piece and value, taken or not.
    std::array<const char*, runs> at_;
    PiecesMatch pieces_;
    bool values_ = true;

    template <std::size_t i>
    [[gnu::always_inline]] void field(const char*& at, const char* end) {
        pieces_.add<kWrittenFramePiece<i>>(at);
        at += kWrittenFramePieces[i].size;
        const ValueLook value = look_at_value<kFrameFields[i].kind>(at, end);
        values_ &= value.ok;
        at += value.length;
    }

    template <std::size_t i, std::size_t... k>
    [[gnu::always_inline]] void field_of_each(const char* end, std::index_sequence<k...>) {
        (..., field<i>(at_[k], end));
    }

    template <std::size_t... i, std::size_t... k>
    [[gnu::always_inline]] void check(const char* end, std::index_sequence<i...>, std::index_sequence<k...> each) {
        (..., field_of_each<i>(end, each));
        (..., (pieces_.add<kBetweenFramesPiece>(at_[k]), at_[k] += kBetweenFrames.size() - 1));
    }
};

// One frame checked alone: false, with `at` unmoved, when it is not taken.
bool next_written_frame(const char*& at, const char* end) {
    std::array<const char*, 1> one{at};
    const bool taken = FramesInStep<1>(one).take(one, end);
    at = one[0];
    return taken;
}

// The first "{" in [from, from + kFrameSearch) and before `limit` that follows
// the end of a frame and a separator: a frame's start, as long as the frames
// before it are in the written layout. The search is short, so a text of
// other layouts costs no more than a look.
constexpr std::ptrdiff_t kFrameSearch = 4096;

const char* frame_start_after(const char* from, const char* limit) {
    const std::ptrdiff_t span = std::min(limit - from, kFrameSearch);
    if (span < std::ptrdiff_t(kBetweenFrames.size())) return nullptr;
    const void* found = ::memmem(from, std::size_t(span), kBetweenFrames.data(), kBetweenFrames.size());
    return found ? static_cast<const char*>(found) + kBetweenFrames.size() - 1 : nullptr;
}

// The frames from `at` that start before `limit`, split into `lanes` runs from
// frame starts at equal distances and checked in step. Run k counts when the
// runs before it reach its start exactly. nullptr when the text cannot be
// split so; else past the frames taken.
template <std::size_t lanes>
const char* after_written_frames_in_step(const char* at, const char* limit, const char* end) {
    std::array<const char*, lanes + 1> bounds{};
    bounds[0] = at;
    bounds[lanes] = limit;
    for (std::size_t k = 1; k < lanes; ++k) {
        bounds[k] = frame_start_after(at + (limit - at) / std::ptrdiff_t(lanes) * std::ptrdiff_t(k), limit);
        if (!bounds[k] || bounds[k] <= bounds[k - 1]) return nullptr;
    }
    std::array<const char*, lanes> runs;
    std::copy_n(bounds.begin(), lanes, runs.begin());
    const auto all_in_range = [&] {
        bool all = true;
        for (std::size_t k = 0; k < lanes; ++k) all &= runs[k] < bounds[k + 1];
        return all;
    };
    while (all_in_range() && FramesInStep<lanes>(runs).take(runs, end)) {
    }
    // Each run on alone to the end of its range, then the runs joined.
    for (std::size_t k = 0; k < lanes; ++k)
        while (runs[k] < bounds[k + 1] && next_written_frame(runs[k], end)) {
        }
    const char* reached = runs[0];
    for (std::size_t k = 1; k < lanes && reached == bounds[k]; ++k) reached = runs[k];
    return reached;
}

// Past the frames in the written layout from `at` that start before `limit`
// (kWrittenFrameReach bytes before `end`), each followed by the separator
// before the next: the first frame not taken. `in_step` checks several runs
// of frames in step, once the first frame is taken.
const char* after_written_frames(const char* at, const char* limit, const char* end, bool in_step) {
    const char* run = at;
    if (!next_written_frame(run, end)) return at;
    if (in_step && run < limit)
        if (const char* reached = after_written_frames_in_step<4>(run, limit, end)) run = reached;
    while (run < limit && next_written_frame(run, end)) {
    }
    return run;
}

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
    // Reads ahead more than any frame of ours takes, or half a small buffer;
    // what is left when the buffer is filled again moves to its front.
    explicit Scanner(Chunks& chunks)
        : chunks_(chunks), text_(chunks.keep_from(0)), lookahead_(std::min<std::size_t>(8 << 10, chunks.size() / 2)) {}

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
            if (chunks_.at_end()) break;
            text_ = chunks_.keep_from(pos_);
            pos_ = 0;
        }
        return std::move(*info);
    }

private:
    Chunks& chunks_;
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lookahead_;
    bool fresh_text_ = true;  // no frame taken since the buffer was filled

    // Before a frame or a member: when fewer bytes than the lookahead are
    // left and the file goes on, reads on. A value that runs to the end of
    // the buffer anyway leaves the plain form and ends the quick reading.
    // False when nothing was read.
    bool read_ahead() {
        if (chunks_.at_end() || text_.size() - pos_ >= lookahead_) return false;
        text_ = chunks_.keep_from(pos_);
        pos_ = 0;
        fresh_text_ = true;
        return true;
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
        if (skip_blank_peek() != '"') throw Unsure{};
        const char* open = text_.data() + pos_;
        const char* close = after_plain_string(open, text_.data() + text_.size());
        if (!close) throw Unsure{};
        pos_ += std::size_t(close - open);
        return std::string_view(open + 1, std::size_t(close - open - 2));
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
        constexpr std::uint64_t zeros = 0x3030303030303030ull, six = 0x0606060606060606ull,
                                high = 0xF0F0F0F0F0F0F0F0ull;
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

    void field_value(Kind kind) {
        switch (kind) {
            case Kind::u64:
                unsigned_integer();
                return;
            case Kind::f32:
                number();
                return;
            case Kind::optional_u64:
                if (!null()) unsigned_integer();
                return;
            case Kind::optional_f32:
                if (!null()) number();
                return;
            case Kind::boolean:
                boolean();
                return;
            case Kind::cause:
                if (!is_cause(plain_string())) throw Unsure{};
                return;
            case Kind::optional_text:
                if (!null()) plain_string();
                return;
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

    // Takes the frames from the position that are in the written layout and
    // far enough from the end of the text to be looked at in one go, reading
    // on as the buffer runs low: in step on the first call for the bytes in
    // hand, one by one after that.
    void written_frames() {
        while (text_.size() - pos_ > kWrittenFrameReach) {
            const char* at = text_.data() + pos_;
            const char* end = text_.data() + text_.size();
            const char* limit = end - kWrittenFrameReach;
            const char* after = after_written_frames(at, limit, end, fresh_text_);
            pos_ += std::size_t(after - at);
            fresh_text_ = false;
            if (after < limit || !read_ahead()) return;
        }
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
            written_frames();
            frame();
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
    // One buffer holding the whole text, taken as a file of these bytes.
    std::string buffer(text.size() + 1, '\0');
    bool given = false;
    return scan_session_info(buffer, [&](std::span<char> into) {
        if (given) return std::size_t(0);
        given = true;
        return text.copy(into.data(), into.size());
    });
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
