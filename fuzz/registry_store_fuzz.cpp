// The emulated registry's store file: any file is read or refused as corrupt
// (never followed without bound); a store that takes a change is written in a
// form that a second store reads and writes back byte for byte.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fuzz_check.hpp"
#include "platform/files/files.hpp"
#include "platform/linux/registry_store.hpp"

namespace reg = vh::platform::registry;

namespace {

// A folder of its own for the run, in memory where the machine has /dev/shm
// (each change of the store is flushed to disk).
struct Folder {
    Folder() {
        std::string pattern =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm/vh-fuzz-XXXXXX" : "/tmp/vh-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

std::unique_ptr<reg::Registry> store_at(const std::string& path) {
    return reg::make_emulated_registry([path] { return reg::StoreLocation{{}, path}; }, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const std::string path = folder.path + "/registry.json";
    vh::platform::write_file(path, vh::fuzz::as_text(data, size));

    const auto first = store_at(path);
    reg::Opened key = first->open(reg::Hive::current_user, "Software\\Valve\\Steam", reg::Access::read);
    if (key.key) (void)key.key->values();
    if (!first->create(reg::Hive::current_user, "Software\\Fuzz").status.ok()) return 0;
    const std::string written = vh::platform::read_file(path);
    if (!store_at(path)->create(reg::Hive::current_user, "Software\\Fuzz").status.ok()) std::abort();
    vh::fuzz::require_same(written, vh::platform::read_file(path), "registry store");
    return 0;
}
