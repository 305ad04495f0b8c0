/*
 * Looks for repeated fields in a JSON object before the shared record reader turns it into the
 * settings; a value that is not an object goes straight to that reader.
 */
#include "commands/cs2/video_config_input.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vh::cs2 {

VideoConfigInput json_read(const json::Value& v, const json::ReadContext& ctx, json::Tag<VideoConfigInput>) {
    const auto fields = json_fields(static_cast<const VideoConfigInput*>(nullptr));
    if (v.is_object()) {
        std::vector<std::string_view> seen;
        for (const auto& [key, item] : v.as_object()) {
            bool is_field = false;
            std::apply([&](const auto&... f) { is_field = ((f.name == key) || ...); }, fields.fields);
            // Unknown names are not tracked, so repeating one raises no error in this loop.
            if (!is_field) continue;
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                throw json::ReadError("duplicate field `" + key + "`", item.position);
            seen.push_back(key);
        }
    }
    return json::detail::read_record(v, ctx, fields);
}

}  // namespace vh::cs2
