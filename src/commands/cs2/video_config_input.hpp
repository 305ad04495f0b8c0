#pragma once
// The twenty video settings the video writer merges into cs2_video.txt and the
// recommendation proposes. A field left empty is not written.

#include <cstdint>
#include <optional>

#include "json/codec.hpp"

namespace vh::cs2 {

struct VideoConfigInput {
    std::optional<std::uint32_t> resolution_width;
    std::optional<std::uint32_t> resolution_height;
    std::optional<std::uint32_t> refresh_rate;
    std::optional<std::uint32_t> display_mode;  // 0 window, 1 fullscreen, 2 borderless
    std::optional<std::uint32_t> aspect_ratio_mode;
    std::optional<std::uint32_t> vsync;
    std::optional<std::uint32_t> shader_quality;
    std::optional<std::uint32_t> texture_filter_quality;
    std::optional<std::uint32_t> msaa_samples;
    std::optional<bool> cmaa_enable;
    std::optional<std::uint32_t> shadow_quality;
    std::optional<std::uint32_t> texture_detail;
    std::optional<std::uint32_t> particle_detail;
    std::optional<std::uint32_t> ao_detail;
    std::optional<std::int32_t> fsr_detail;
    std::optional<std::uint32_t> low_latency;
    std::optional<std::uint32_t> cpu_level;
    std::optional<std::uint32_t> gpu_level;
    std::optional<std::uint32_t> gpu_mem_level;
    std::optional<bool> high_dpi;

    bool operator==(const VideoConfigInput&) const = default;
};
VH_JSON_RECORD(VideoConfigInput, resolution_width, resolution_height, refresh_rate, display_mode, aspect_ratio_mode,
               vsync, shader_quality, texture_filter_quality, msaa_samples, cmaa_enable, shadow_quality, texture_detail,
               particle_detail, ao_detail, fsr_detail, low_latency, cpu_level, gpu_level, gpu_mem_level, high_dpi)

// Read like any record, but a field named twice is refused ("duplicate field
// `x`") even among command arguments: which of two values was meant is unknown.
VideoConfigInput json_read(const json::Value& v, const json::ReadContext& ctx, json::Tag<VideoConfigInput>);

}  // namespace vh::cs2
