#include "json/member_index.hpp"

namespace vh::json {

MemberIndex MemberIndex::read(TextReader& reader) {
    MemberIndex index;
    const std::size_t base = reader.offset();
    const Position from = reader.position();
    // A place as a reader of the value's own text counts it: lines from 1, and
    // columns on the value's first line from its start.
    const auto relative = [&](Position p) {
        return p.line == from.line ? Position{1, p.column - from.column} : Position{p.line - from.line + 1, p.column};
    };
    if (reader.peek() != TextReader::Kind::object) {
        reader.skip();
        return index;
    }
    index.is_object_ = true;
    std::string key;
    reader.begin_object();
    while (reader.next_member(key)) {
        index.keys_ += key;
        index.members_.push_back({index.keys_.size(), reader.offset() - base, relative(reader.position())});
        reader.skip();
    }
    return index;
}

std::optional<TextReader> MemberIndex::find(std::string_view text, std::string_view key) const {
    const std::string_view keys = keys_;
    for (std::size_t i = members_.size(); i-- > 0;) {
        const std::size_t begin = i ? members_[i - 1].key_end : 0;
        if (keys.substr(begin, members_[i].key_end - begin) == key)
            return TextReader(text, members_[i].value_at, members_[i].before_value);
    }
    return std::nullopt;
}

}  // namespace vh::json
