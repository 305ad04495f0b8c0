/*
 * Wraps the system registry in small calls that take a hive, a path and a value name and hold no
 * key between them. Reads fold every reason for having no usable value into nullopt, while writes
 * and deletes pass the system's error text up through failure_of. The restore functions are the
 * counterpart of the entry functions: an entry captures the value as it is now, and a restore
 * writes it back or deletes it. An entry must therefore be taken before the write it is meant to
 * undo.
 */
#include "commands/optimizer/registry_ops.hpp"

#include <array>

#include "platform/registry.hpp"

namespace vh::optimizer {
namespace reg = platform::registry;
namespace {

reg::Hive root(RegistryHive hive) {
    return hive == RegistryHive::CurrentUser ? reg::Hive::current_user : reg::Hive::local_machine;
}

// Turns the meaning round for callers: an engaged result is the error, so `if (failure)` reads as
// "it failed".
RegistryFailure failure_of(const reg::Status& status) {
    if (status.ok()) return std::nullopt;
    return status.text();
}

reg::Opened open(RegistryHive hive, std::string_view path, reg::Access access) {
    return reg::system_registry().open(root(hive), path, access);
}

// The key for writing; when it cannot be opened and `opening` allows, created
// (the open's error is then dropped for the creation's).
reg::Opened open_for_writing(RegistryHive hive, std::string_view path, KeyOpening opening) {
    reg::Opened opened = open(hive, path, reg::Access::write);
    // Whatever stopped the open leads to a creation attempt, not just a missing key; the status
    // returned is then that of the creation.
    if (!opened.key && opening == KeyOpening::open_or_create) opened = reg::system_registry().create(root(hive), path);
    return opened;
}

bool is_text_type(reg::ValueType type) {
    return type == reg::ValueType::sz || type == reg::ValueType::expand_sz || type == reg::ValueType::multi_sz;
}

std::optional<std::string> text_of(const reg::Value& value) {
    if (!is_text_type(value.type())) return std::nullopt;
    // The loop below cuts NULs from the end only. A text of nothing but NULs becomes the empty
    // string, which still counts as a value that exists, unlike nullopt.
    std::optional<std::string> text = value.as_text();
    while (text && !text->empty() && text->back() == '\0') text->pop_back();
    return text;
}

// Codes a delete answers for a value (or its place) that is not there.
bool is_not_found(std::uint32_t code) {
    // A delete that ends in one of these codes has reached its goal, so delete_registry_value
    // reports success for it; any other error code stays a failure.
    constexpr std::array<std::uint32_t, 5> codes = {2, 3, 15, 53, 67};
    for (std::uint32_t c : codes)
        if (c == code) return true;
    return false;
}

}  // namespace

std::optional<std::uint32_t> read_registry_dword(RegistryHive hive, std::string_view path, std::string_view name) {
    const reg::Opened opened = open(hive, path, reg::Access::read);
    if (!opened.key) return std::nullopt;
    return opened.key->read_dword(name);
}

std::optional<std::string> read_registry_text(RegistryHive hive, std::string_view path, std::string_view name) {
    const reg::Opened opened = open(hive, path, reg::Access::read);
    if (!opened.key) return std::nullopt;
    const std::optional<reg::Value> value = opened.key->read(name);
    if (!value) return std::nullopt;
    return text_of(*value);
}

namespace {

// Writes the value into the key opened for writing; when it cannot be opened
// and `opening` allows, the key is created with the value in one change, so a
// value refused leaves no new key behind (the open's error is then dropped
// for the creation's).
RegistryFailure write_value(RegistryHive hive, std::string_view path, std::string_view name, const reg::Value& value,
                            KeyOpening opening) {
    const reg::Opened opened = open(hive, path, reg::Access::write);
    // Once the key is open, the result of this write is final: a refused value does not fall
    // through to the creation below, even with open_or_create.
    if (opened.key) return failure_of(opened.key->write(name, value));
    if (opening == KeyOpening::open_only) return failure_of(opened.status);
    return failure_of(reg::system_registry().create_and_write(root(hive), path, name, value));
}

}  // namespace

RegistryFailure write_registry_dword(RegistryHive hive, std::string_view path, std::string_view name,
                                     std::uint32_t value, KeyOpening opening) {
    return write_value(hive, path, name, reg::Value::dword(value), opening);
}

RegistryFailure write_registry_text(RegistryHive hive, std::string_view path, std::string_view name,
                                    std::string_view text, KeyOpening opening) {
    return write_value(hive, path, name, reg::Value::text(std::string(text)), opening);
}

RegistryFailure set_registry_dword(RegistryHive hive, std::string_view path, std::string_view name,
                                   std::uint32_t value) {
    return write_registry_dword(hive, path, name, value, KeyOpening::open_or_create);
}

RegistryFailure delete_registry_value(RegistryHive hive, std::string_view path, std::string_view name) {
    // Opened for writing only and never created, so undoing a value whose key has vanished does
    // not bring back an empty key.
    const reg::Opened opened = open(hive, path, reg::Access::write);
    // A missing key holds no value either, so the value is as gone as wanted.
    if (!opened.key) return opened.status.code == reg::file_not_found ? std::nullopt : failure_of(opened.status);
    const reg::Status deleted = opened.key->delete_value(name);
    if (is_not_found(deleted.code)) return std::nullopt;
    return failure_of(deleted);
}

RegistryFailure open_key_for_writing(RegistryHive hive, std::string_view path) {
    // Serves as a probe: the key is closed again on return, so a write that follows opens it anew
    // and can still fail by itself.
    return failure_of(open(hive, path, reg::Access::write).status);
}

RegistryFailure open_or_create_key(RegistryHive hive, std::string_view path) {
    return failure_of(open_for_writing(hive, path, KeyOpening::open_or_create).status);
}

SubkeyListing registry_subkeys(RegistryHive hive, std::string_view path) {
    const reg::Opened opened = open(hive, path, reg::Access::read);
    // Gives an empty list together with the error, so a caller must look at failure to tell an
    // unreadable key from one without subkeys.
    if (!opened.key) return {{}, failure_of(opened.status)};
    return {opened.key->subkey_names(), std::nullopt};
}

std::optional<std::vector<TextValue>> registry_text_values(RegistryHive hive, std::string_view path) {
    const reg::Opened opened = open(hive, path, reg::Access::read);
    if (!opened.key) return std::nullopt;
    std::vector<TextValue> values;
    // Values of other types stay in the list with a nullopt text, so their names are not lost.
    for (const reg::NamedValue& named : opened.key->values()) values.push_back({named.name, text_of(named.value)});
    return values;
}

RegistryFailure restore_registry_value(const RegistryDword& entry) {
    // A recorded 0 is a value and is written back as 0; only an entry without a value leads to the
    // delete below. Writing creates a missing key, so a value can return even when its key was
    // removed meanwhile.
    if (entry.value) return set_registry_dword(entry.hive, entry.path, entry.name, *entry.value);
    return delete_registry_value(entry.hive, entry.path, entry.name);
}

RegistryFailure restore_registry_value(const RegistryString& entry) {
    if (entry.value)
        return write_registry_text(entry.hive, entry.path, entry.name, *entry.value, KeyOpening::open_or_create);
    return delete_registry_value(entry.hive, entry.path, entry.name);
}

RegistryDword registry_dword_entry(RegistryHive hive, std::string_view path, std::string_view name) {
    // The read happens during this call, so an entry made after the tweak's write would record the
    // new value and the rollback would change nothing.
    return {hive, std::string(path), std::string(name), read_registry_dword(hive, path, name)};
}

RegistryString registry_string_entry(std::string_view path, std::string_view name) {
    return {RegistryHive::CurrentUser, std::string(path), std::string(name),
            read_registry_text(RegistryHive::CurrentUser, path, name)};
}

}  // namespace vh::optimizer
