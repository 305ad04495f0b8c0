/*
 * Finds a PCI device's names in the database text and shapes them for display. lookup walks the
 * text once, first to the vendor's line and then through the device lines below it, with hex_id
 * reading the ids and name_after_id the names. adapter_name works on the result alone and needs no
 * database.
 */
#include "platform/linux/pci_names.hpp"

#include <charconv>

namespace vh::platform::pci {
namespace {

// Exactly the first four characters must be hex digits: "10de  ..." gives 0x10DE, while a class
// line such as "C 03  ..." stops at the blank and gives nothing.
std::optional<std::uint16_t> hex_id(std::string_view text) {
    if (text.size() < 4) return std::nullopt;
    std::uint16_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + 4, id, 16);
    if (ec != std::errc() || end != text.data() + 4) return std::nullopt;
    return id;
}

// The text after the id and its two blanks.
std::string_view name_after_id(std::string_view line) {
    line.remove_prefix(std::min<std::size_t>(4, line.size()));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<Names> lookup(std::string_view database, std::uint16_t vendor, std::uint16_t device) {
    std::optional<std::string> vendor_name;
    std::size_t at = 0;
    while (at < database.size()) {
        std::size_t end = database.find('\n', at);
        if (end == std::string_view::npos) end = database.size();
        std::string_view line = database.substr(at, end - at);
        // After a last line without a line feed this lies one past the end, which the loop
        // condition handles.
        at = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() != '\t') {
            if (vendor_name) return std::nullopt;  // past our vendor's devices
            // An unreadable id is nullopt and compares unequal to every vendor number.
            if (hex_id(line) == vendor) vendor_name = std::string(name_after_id(line));
            continue;
        }
        // Two tabs mark a subsystem line, whose leading id is not a device id. Device lines ahead
        // of our vendor are passed over as well.
        if (!vendor_name || (line.size() > 1 && line[1] == '\t')) continue;
        line.remove_prefix(1);
        if (hex_id(line) == device) return Names{*vendor_name, std::string(name_after_id(line))};
    }
    return std::nullopt;
}

std::string adapter_name(std::uint16_t vendor, const Names& names) {
    std::string maker;
    switch (vendor) {
        case 0x10DE:
            maker = "NVIDIA";
            break;
        case 0x1002:
            maker = "AMD";
            break;
        case 0x8086:
            maker = "Intel";
            break;
        default:
            maker = names.vendor;
    }
    std::string_view model = names.device;
    const std::size_t open = model.find('[');
    const std::size_t close = model.rfind(']');
    // Without an opening bracket followed by a closing one, the whole device name is used.
    if (open != std::string_view::npos && close != std::string_view::npos && close > open)
        model = model.substr(open + 1, close - open - 1);
    return maker + " " + std::string(model);
}

}  // namespace vh::platform::pci
