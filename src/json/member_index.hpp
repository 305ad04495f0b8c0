#pragma once
// The members of an object, noted while the object is read once: a caller that
// looks several keys up finds each value's place without reading the object again.
// Of a repeated key the last counts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/reader.hpp"
#include "json/value.hpp"

namespace vh::json {

class MemberIndex {
public:
    // Takes the next value of `reader`, checked whole as skip() checks it, and notes
    // where each member's value starts when it is an object. Places are counted
    // from where the reader stood, so the index goes with that value's own text.
    static MemberIndex read(TextReader& reader);

    bool is_object() const { return is_object_; }

    // A reader over `text`, the value's own text, at the value of the last member
    // named `key`; none when there is no such member.
    std::optional<TextReader> find(std::string_view text, std::string_view key) const;

private:
    struct Member {
        std::size_t key_end;  // in keys_, where the previous member's key ends this one begins
        std::size_t value_at;
        Position before_value;
    };
    std::string keys_;
    std::vector<Member> members_;
    bool is_object_ = false;
};

}  // namespace vh::json
