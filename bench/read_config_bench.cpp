// read_current_config on a large, realistic set of game files (config.cfg of
// 2,000 lines with 300 binds, two vcfg files of 1,500 lines, cs2_video.txt),
// against merely reading the same files' bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/cs2/current_config.hpp"
#include "json/codec.hpp"
#include "platform/files.hpp"

namespace {

namespace fs = std::filesystem;

std::string config_cfg() {
    std::string text = "// This file is overwritten whenever you quit the game.\n";
    for (int i = 0; i < 300; ++i) text += "bind \"KEY_" + std::to_string(i) + "\" \"+command_" + std::to_string(i) + "\"\n";
    for (int i = 0; i < 1700; ++i)
        text += "cl_setting_number_" + std::to_string(i) + " \"" + std::to_string(i % 7) + ".25\"\n";
    return text;
}

std::string vcfg(const char* section, const char* prefix) {
    std::string text = "\"config\"\n{\n\t\"" + std::string(section) + "\"\n\t{\n";
    for (int i = 0; i < 1494; ++i)
        text += "\t\t\"" + std::string(prefix) + std::to_string(i) + "\"\t\t\"" + std::to_string(i * 3) + "\"\n";
    return text + "\t}\n}\n";
}

std::string video_txt() {
    std::string text = "\"video.cfg\"\n{\n\t\"Version\"\t\t\"17\"\n\t\"AutoConfig\"\t\t\"2\"\n";
    const char* names[] = {"defaultres", "defaultresheight", "refreshrate_numerator", "refreshrate_denominator",
                           "fullscreen", "nowindowborder", "aspectratiomode", "mat_vsync", "shaderquality",
                           "r_texturefilteringquality", "msaa_samples", "r_csgo_cmaa_enable",
                           "videocfg_shadow_quality", "videocfg_texture_detail", "videocfg_particle_detail",
                           "videocfg_ao_detail", "videocfg_fsr_detail", "r_low_latency", "cpu_level", "gpu_level",
                           "gpu_mem_level", "high_dpi"};
    for (const char* name : names) text += "\t\"setting." + std::string(name) + "\"\t\t\"1\"\n";
    return text + "}\n";
}

struct GameFiles {
    fs::path root;
    std::string cfg, user;
    std::vector<std::string> paths;

    GameFiles() {
        std::string pattern = (fs::temp_directory_path() / "varnholt-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        cfg = (root / "cfg").string();
        user = (root / "user").string();
        fs::create_directories(cfg);
        fs::create_directories(user);
        put(cfg + "/config.cfg", config_cfg());
        put(cfg + "/autoexec.cfg", "cl_crosshairsize \"2\"\nbind \"MOUSE1\" \"+attack\"\n");
        put(user + "/cs2_user_convars_0_slot0.vcfg", vcfg("convars", "cl_convar_"));
        put(user + "/cs2_user_keys_0_slot0.vcfg", vcfg("bindings", "KEY_"));
        put(user + "/cs2_video.txt", video_txt());
    }
    ~GameFiles() { fs::remove_all(root); }

    void put(const std::string& path, const std::string& text) {
        vh::platform::write_file(path, text);
        paths.push_back(path);
    }
};

GameFiles& files() {
    static GameFiles instance;
    return instance;
}

void BM_ReadFileBytes(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& path : files().paths) bytes += vh::platform::read_file(path).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadGameConfig(benchmark::State& state) {
    for (auto _ : state) {
        auto config = vh::cs2::read_game_config(files().cfg, files().user);
        benchmark::DoNotOptimize(config);
    }
}
BENCHMARK(BM_ReadGameConfig)->Unit(benchmark::kMicrosecond);

// What the command does: read, parse and write the compact answer.
void BM_ReadCurrentConfigAnswer(benchmark::State& state) {
    std::size_t answer = 0;
    for (auto _ : state) {
        answer = vh::json::to_text(vh::cs2::read_game_config(files().cfg, files().user)).size();
        benchmark::DoNotOptimize(answer);
    }
    state.counters["answer_bytes"] = double(answer);
}
BENCHMARK(BM_ReadCurrentConfigAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
