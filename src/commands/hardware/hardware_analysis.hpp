/*
 * Defines the record that holds a hardware analysis: processor, memory, drives, graphics adapter,
 * findings, score and summary. HardwareAnalysis joins the smaller records, and each one is paired
 * with a macro line that lists its fields for JSON. Several fields use 0 or an empty optional for
 * "not known", and code that reads them has to test for that before comparing.
 */
#pragma once
// The hardware analysis record, as analyze_hardware writes it and
// recommend_video_settings reads it back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/codec.hpp"

namespace vh::hardware {

struct CpuProfile {
    std::string model;
    std::uint32_t base_clock_mhz = 0;
    std::uint32_t current_max_clock_mhz = 0;
    std::uint32_t expected_boost_mhz = 0;  // 0: model not in the table
    // Negative means the clock stayed below the expected boost: 5000 seen against 5300 expected
    // gives -300. Check expected_boost_mhz before using it.
    std::int32_t boost_deficit_mhz = 0;  // current max minus expected boost
    std::uint32_t cores = 0;
    std::uint32_t logical = 0;
    std::string architecture;
    std::uint32_t recommended_ram_mhz = 0;
    std::string recommended_ram_gen;
    bool is_x3d = false;
    // Empty when is_x3d is false, as is x3d_advice.
    std::string x3d_chiplet_layout;
    std::vector<std::string> x3d_advice;
};
// The fields are listed by hand, so this list has to be kept in step with the struct when a member
// is added, renamed or removed.
VH_JSON_RECORD(CpuProfile, model, base_clock_mhz, current_max_clock_mhz, expected_boost_mhz, boost_deficit_mhz, cores,
               logical, architecture, recommended_ram_mhz, recommended_ram_gen, is_x3d, x3d_chiplet_layout, x3d_advice)

struct RamModule {
    std::string slot;
    std::uint64_t size_mb = 0;
    std::uint32_t speed_mhz = 0;  // rated
    std::uint32_t configured_mhz = 0;  // running
    std::string mem_type;
    std::string manufacturer;
    std::string part_number;
    float cas_latency_ns = 0.0f;
};
VH_JSON_RECORD(RamModule, slot, size_mb, speed_mhz, configured_mhz, mem_type, manufacturer, part_number, cas_latency_ns)

struct RamAnalysis {
    std::vector<RamModule> modules;
    std::uint64_t total_mb = 0;
    std::string channel_mode;
    std::uint32_t running_mhz = 0;
    std::uint32_t xmp_rated_mhz = 0;
    // Starts as true, so a record nobody filled in raises no finding about a disabled memory
    // profile.
    bool xmp_enabled = true;
    std::string mem_type;
    // The findings search this text for "2:1".
    std::string fabric_ratio;
    float access_latency_ns = 0.0f;
};
VH_JSON_RECORD(RamAnalysis, modules, total_mb, channel_mode, running_mhz, xmp_rated_mhz, xmp_enabled, mem_type,
               fabric_ratio, access_latency_ns)

struct StorageDevice {
    std::string model;
    std::string interface;
    std::uint64_t size_gb = 0;  // decimal gigabytes
    std::string health;
    // Without a reading no temperature finding is raised.
    std::optional<float> temp_celsius;
    // The storage findings look only at the first device that has this set.
    bool is_system_drive = false;
};
VH_JSON_RECORD(StorageDevice, model, interface, size_gb, health, temp_celsius, is_system_drive)

struct GpuProfile {
    std::string model;
    // An unknown size doesn't count as too little memory.
    std::uint64_t vram_mb = 0;  // 0: unknown
    std::string driver_version;
    std::string vram_tier;
    bool vram_ok_for_cs2 = true;
};
VH_JSON_RECORD(GpuProfile, model, vram_mb, driver_version, vram_tier, vram_ok_for_cs2)

enum class Severity { critical, warning, info, ok };
VH_JSON_ENUM(Severity, critical, warning, info, ok)

struct HardwareIssue {
    Severity severity = Severity::info;
    std::string component;
    std::string title;
    std::string description;
    std::vector<std::string> fixes;
};
VH_JSON_RECORD(HardwareIssue, severity, component, title, description, fixes)

struct HardwareAnalysis {
    CpuProfile cpu;
    RamAnalysis ram;
    std::vector<StorageDevice> storage;
    // Empty when pick_gpu finds no usable adapter.
    std::optional<GpuProfile> gpu;
    std::vector<HardwareIssue> issues;
    std::uint32_t score = 0;
    std::string summary;
};
VH_JSON_RECORD(HardwareAnalysis, cpu, ram, storage, gpu, issues, score, summary)

}  // namespace vh::hardware
