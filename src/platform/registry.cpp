/*
 * Implements the parts of the registry that do not depend on where it is stored: value conversion,
 * error texts, name comparison and access checks. Registry::open and Registry::create hand out a
 * Key only after the store's find_key or make_key succeeds. A Key keeps a pointer to its registry
 * plus the hive and path, and passes them to the store's virtual methods on each operation, so the
 * registry must outlive its keys.
 */
#include "platform/registry.hpp"

#include <algorithm>

namespace vh::platform::registry {

MultiString::MultiString(const std::vector<std::string>& strings) {
    for (const std::string& s : strings) add(s);
}

void MultiString::add(std::string_view s) {
    chars_ += s;
    ends_.push_back(chars_.size());
}

std::string_view MultiString::operator[](std::size_t i) const {
    // A string starts where the previous one ends. Adding "ab", "" and "c" gives chars_ "abc" and
    // ends_ 2, 2, 3, so index 1 yields an empty view at 2. The index must be below size(), and a
    // later add may invalidate the view.
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(begin, ends_[i] - begin);
}

std::optional<std::uint32_t> Value::as_dword() const {
    // The type is checked before the number because a qword holds the same variant alternative and
    // must not pass as a dword, even when it is small.
    if (type_ != ValueType::dword && type_ != ValueType::dword_big_endian) return std::nullopt;
    const auto* number = std::get_if<std::uint64_t>(&data_);
    if (!number || *number > 0xFFFFFFFFu) return std::nullopt;
    return std::uint32_t(*number);
}

std::optional<std::string> Value::as_text() const {
    if (type_ == ValueType::sz || type_ == ValueType::expand_sz) {
        if (const auto* s = std::get_if<std::string>(&data_)) return *s;
        return std::nullopt;
    }
    if (type_ == ValueType::multi_sz) {
        const auto* parts = std::get_if<MultiString>(&data_);
        if (!parts) return std::nullopt;
        std::string joined;
        for (std::size_t i = 0; i < parts->size(); ++i) {
            // The separator goes before every string but the first, so "a" and "b" give "a\nb". An
            // empty list gives empty text, not nullopt.
            if (i) joined += '\n';
            joined += (*parts)[i];
        }
        return joined;
    }
    return std::nullopt;
}

std::string Status::text() const {
    // A recorded cause replaces the whole message, code suffix included.
    if (!cause.empty()) return cause;
    std::string message;
    switch (code) {
        case 0:
            message = "The operation completed successfully.";
            break;
        case file_not_found:
            message = "The system cannot find the file specified.";
            break;
        case path_not_found:
            message = "The system cannot find the path specified.";
            break;
        case access_denied:
            message = "Access is denied.";
            break;
        case invalid_parameter:
            message = "The parameter is incorrect.";
            break;
        case registry_corrupt:
            message = "The configuration registry database is corrupt.";
            break;
        default:
            message = "Unknown error";
            break;
    }
    return message + " (os error " + std::to_string(code) + ")";
}

bool same_name(std::string_view a, std::string_view b) {
    // Only A to Z are folded, whatever the locale; bytes of non-ASCII UTF-8 characters must match
    // exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<Value> Key::read(std::string_view name) const { return registry_->get_value(hive_, path_, name); }

std::optional<std::uint32_t> Key::read_dword(std::string_view name) const {
    auto v = read(name);
    return v ? v->as_dword() : std::nullopt;
}

std::optional<std::string> Key::read_text(std::string_view name) const {
    auto v = read(name);
    return v ? v->as_text() : std::nullopt;
}

std::vector<std::string> Key::subkey_names() const { return registry_->get_subkey_names(hive_, path_); }

std::vector<NamedValue> Key::values() const { return registry_->get_values(hive_, path_); }

Status Key::write(std::string_view name, const Value& value) const {
    // The access chosen at opening is enforced here, before the store is called, so a read key
    // never reaches set_value.
    if (access_ != Access::write) return {access_denied};
    return registry_->set_value(hive_, path_, name, value);
}

Status Key::delete_value(std::string_view name) const {
    if (access_ != Access::write) return {access_denied};
    return registry_->remove_value(hive_, path_, name);
}

Opened Registry::open(Hive hive, std::string_view path, Access access) {
    Status status = find_key(hive, path);
    if (!status.ok()) return {std::nullopt, status};
    return {Key(*this, hive, std::string(path), access), status};
}

Opened Registry::create(Hive hive, std::string_view path) {
    Status status = make_key(hive, path);
    if (!status.ok()) return {std::nullopt, status};
    // A created key always gets write access, while open uses the access its caller asks for.
    return {Key(*this, hive, std::string(path), Access::write), status};
}

Status Registry::create_and_write(Hive hive, std::string_view path, std::string_view name, const Value& value) {
    // Both steps go to the store in one call, because make_key followed by set_value could leave
    // an empty key behind if the write failed.
    return make_key_with_value(hive, path, name, value);
}

}  // namespace vh::platform::registry
