/*
 * Widens integer column values for readers and words the errors for unserved namespaces and
 * queries.
 */
#include "platform/wmi.hpp"

namespace vh::platform::wmi {

// get matches the stored type exactly, so a 16-bit value gives nullopt here although it would fit.
std::optional<std::uint64_t> Value::unsigned_32_or_64() const {
    if (auto v = get<std::uint32_t>()) return *v;
    if (auto v = get<std::uint64_t>()) return *v;
    return std::nullopt;
}

std::optional<std::uint64_t> Value::non_negative_integer() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::uint64_t> {
            using T = std::remove_cvref_t<decltype(v)>;
            // bool counts as integral in C++, so it is refused by name; text, floats, arrays and
            // null fall out here too.
            if constexpr (std::is_same_v<T, bool> || !std::is_integral_v<T>) {
                return std::nullopt;
            } else if constexpr (std::is_signed_v<T>) {
                // Tested before the cast, which would turn -1 into 18446744073709551615.
                if (v < 0) return std::nullopt;
                return std::uint64_t(v);
            } else {
                return std::uint64_t(v);
            }
        },
        data_);
}

std::string invalid_namespace_text(std::string_view name_space) {
    return "WMI connection to " + std::string(name_space) + " failed: Invalid namespace (0x8004100E)";
}

std::string invalid_query_text(std::string_view wql) {
    return "WMI query \"" + std::string(wql) + "\" failed: Invalid query (0x80041017)";
}

}  // namespace vh::platform::wmi
