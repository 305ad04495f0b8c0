/*
 * Converts backup entries to and from JSON objects in which a "type" field names the kind of
 * record and its fields sit beside it. Writing goes from the variant's index to a name, and
 * reading goes from the name back to an index and then a type. One name table serves both
 * directions.
 */
#include "commands/optimizer/backup_records.hpp"

#include <array>
#include <tuple>

namespace vh::optimizer {
namespace {

// The order must follow the alternatives of the variant, because positions link names to types.
// The length is tied to the variant, but a swapped pair would still compile and mislabel records.
constexpr std::array<std::string_view, std::variant_size_v<OptimizerBackupEntry>> kVariantNames = {
    "RegistryDword", "RegistryString", "PowerScheme", "PowerAcValue", "Service", "Note"};

template <class T>
void write_fields(json::Writer& w, const T& record) {
    // The comma fold writes the fields in their declared order, each key directly before its
    // value.
    std::apply([&](const auto&... field) { ((w.key(field.name), json::write(w, record.*(field.member))), ...); },
               json_fields(static_cast<const T*>(nullptr)).fields);
}

template <std::size_t I = 0>
OptimizerBackupEntry read_variant(std::size_t index, const json::Value& v, const json::ReadContext& ctx) {
    // Turns a run-time index into a compile-time type by trying one alternative after another. The
    // constexpr test ends the recursion before an alternative past the last is named.
    if constexpr (I < std::variant_size_v<OptimizerBackupEntry>) {
        if (index == I) return json::read<std::variant_alternative_t<I, OptimizerBackupEntry>>(v, ctx);
        return read_variant<I + 1>(index, v, ctx);
    } else {
        throw json::ReadError("unknown variant", v.position);
    }
}

}  // namespace

void json_write(json::Writer& w, const OptimizerBackupEntry& entry) {
    w.begin_object();
    w.key("type");
    w.string(kVariantNames[entry.index()]);
    std::visit([&](const auto& record) { write_fields(w, record); }, entry);
    w.end_object();
}

OptimizerBackupEntry json_read(const json::Value& v, const json::ReadContext& ctx, json::Tag<OptimizerBackupEntry>) {
    if (!v.is_object()) json::invalid_type(v, "internally tagged enum OptimizerBackupEntry");
    const json::Value* tag = nullptr;
    // The scan does not stop at the first match, so a second "type" is rejected instead of
    // silently ignored.
    for (const auto& [key, item] : v.as_object()) {
        if (key != "type") continue;
        if (tag) throw json::ReadError("duplicate field `type`", item.position);
        tag = &item;
    }
    if (!tag) throw json::ReadError("missing field `type`", v.position);
    if (!tag->is_string()) json::invalid_type(*tag, "variant identifier");
    for (std::size_t i = 0; i < kVariantNames.size(); ++i)
        if (kVariantNames[i] == tag->as_string()) return read_variant(i, v, ctx);
    throw json::ReadError("unknown variant `" + tag->as_string() + "`", tag->position);
}

std::string render_backup(const OptimizerBackup& backup) { return json::to_pretty(backup); }

// Text that cannot be read gives nothing, whatever the cause, so callers cannot tell damaged JSON
// from an unknown record type.
std::optional<OptimizerBackup> parse_backup(std::string_view text) {
    try {
        return json::from_stored_text<OptimizerBackup>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace vh::optimizer
