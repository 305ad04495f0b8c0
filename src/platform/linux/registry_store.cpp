#include "platform/linux/registry_store.hpp"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/parsed_file.hpp"
#include "platform/linux/registry_store_text.hpp"
#include "platform/paths.hpp"

namespace vh::platform::registry {
namespace {

// The store's file as last read: what reads see and whether it may be changed.
struct Snapshot {
    Tree tree;      // empty when the store cannot be read
    Status status;  // why the store cannot be changed
};

// A failure of the file system in the store's own words: the Windows code
// where it has one, else the system's text.
Status failure_of(const FileError& e) {
    if (e.code == EACCES || e.code == EPERM) return {access_denied};
    return {registry_io_failed, e.what()};
}

Snapshot read_snapshot(const std::string& path) {
    Snapshot out;
    try {
        out.tree = parse_store(read_file(path, {max_store_bytes, false}));
    } catch (const FileError& e) {
        if (e.code != ENOENT) out.status = {access_denied};
    } catch (const BadStore&) {
        out.status = {registry_corrupt};
    }
    return out;
}

// The store's file reached for one operation. In the data folder its path
// reaches the folder opened now, whatever is put at the folder's path since.
class StoreFile {
public:
    // For reading; an empty path when the data folder does not exist yet.
    // Throws FileError.
    static StoreFile for_reading(const StoreLocation& at) {
        if (at.data_root.empty()) return StoreFile({}, at.file, at.file);
        std::optional<DataFolder> folder = DataFolder::open(at.data_root, {});
        return folder ? in(std::move(*folder), at) : StoreFile({}, shown_path(at), {});
    }

    // For writing, every missing folder created and synced into its parent.
    // Throws FileError.
    static StoreFile for_writing(const StoreLocation& at) {
        if (at.data_root.empty()) {
            if (const std::optional<std::string> parent = parent_path(at.file)) create_folders(*parent);
            return StoreFile({}, at.file, at.file);
        }
        return in(DataFolder::create(at.data_root, {}), at);
    }

    // The same file at every operation: the cache's key.
    const std::string& key() const { return key_; }
    // What the file functions take.
    const std::string& path() const { return path_; }

private:
    StoreFile(std::optional<DataFolder> folder, std::string key, std::string path)
        : folder_(std::move(folder)), key_(std::move(key)), path_(std::move(path)) {}

    static std::string shown_path(const StoreLocation& at) {
        return join_path(join_path(at.data_root, data_folder_name), at.file);
    }
    static StoreFile in(DataFolder folder, const StoreLocation& at) {
        std::string path = folder.reach(at.file);
        return StoreFile(std::move(folder), shown_path(at), std::move(path));
    }

    std::optional<DataFolder> folder_;
    std::string key_;
    std::string path_;
};

// Reads take the file's parsed form from memory and hold no lock while a
// changed file is parsed; changes take turns, each on the newest form.
class EmulatedRegistry : public Registry {
public:
    EmulatedRegistry(StorePath store_path, Fallback fallback)
        : store_path_(std::move(store_path)), fallback_(std::move(fallback)) {}

protected:
    Status find_key(Hive hive, std::string_view path) override {
        if (snapshot()->tree.find(hive, path) || fallback(hive, path)) return {};
        return {file_not_found};
    }

    Status make_key(Hive hive, std::string_view path) override {
        if (too_deep(path)) return {invalid_parameter};
        return change([&](Tree& tree) {
            tree.make(hive, path);
            return Status{};
        });
    }

    std::optional<Value> get_value(Hive hive, std::string_view path, std::string_view name) override {
        const std::shared_ptr<const Snapshot> store = snapshot();
        if (const Node* key = store->tree.find(hive, path))
            if (const NamedValue* v = key->value(name)) return v->value;
        if (auto extra = fallback(hive, path))
            for (NamedValue& v : extra->values)
                if (same_name(v.name, name)) return std::move(v.value);
        return std::nullopt;
    }

    std::vector<std::string> get_subkey_names(Hive hive, std::string_view path) override {
        const std::shared_ptr<const Snapshot> store = snapshot();
        Node merged;
        if (const Node* key = store->tree.find(hive, path))
            for (const auto& [name, child] : key->children) merged.child_or_add(name);
        if (auto extra = fallback(hive, path))
            for (const std::string& name : extra->subkeys) merged.child_or_add(name);
        std::vector<std::string> names;
        for (const auto& [name, child] : merged.children) names.push_back(name);
        return names;
    }

    std::vector<NamedValue> get_values(Hive hive, std::string_view path) override {
        const std::shared_ptr<const Snapshot> store = snapshot();
        Node merged;
        if (const Node* key = store->tree.find(hive, path)) merged.values = key->values;
        if (auto extra = fallback(hive, path))
            for (NamedValue& v : extra->values)
                if (!merged.value(v.name)) merged.values.push_back(std::move(v));
        return merged.values;
    }

    Status set_value(Hive hive, std::string_view path, std::string_view name, const Value& value) override {
        return change([&](Tree& tree) {
            Node* key = tree.find(hive, path);
            // A key shown only by the fallback becomes a key of the store.
            if (!key && fallback(hive, path) && !too_deep(path)) key = &tree.make(hive, path);
            if (!key) return Status{file_not_found};
            if (NamedValue* existing = key->value(name)) existing->value = value;
            else key->values.push_back({std::string(name), value});
            return Status{};
        });
    }

    // Values shown only by the fallback cannot be deleted: their source is not ours.
    Status remove_value(Hive hive, std::string_view path, std::string_view name) override {
        return change([&](Tree& tree) {
            Node* key = tree.find(hive, path);
            if (!key) return Status{file_not_found};
            auto at = std::find_if(key->values.begin(), key->values.end(),
                                   [&](const NamedValue& v) { return same_name(v.name, name); });
            if (at == key->values.end()) return Status{file_not_found};
            key->values.erase(at);
            return Status{};
        });
    }

private:
    std::optional<FallbackKey> fallback(Hive hive, std::string_view path) const {
        return fallback_ ? fallback_(hive, path) : std::nullopt;
    }

    std::shared_ptr<const Snapshot> snapshot() {
        const std::optional<StoreLocation> at = store_path_();
        if (!at) return std::make_shared<const Snapshot>(Snapshot{{}, {path_not_found}});
        return snapshot(*at);
    }

    std::shared_ptr<const Snapshot> snapshot(const StoreLocation& at) {
        try {
            const StoreFile file = StoreFile::for_reading(at);
            if (file.path().empty()) return std::make_shared<const Snapshot>();
            return store_.get(file.key(), file_stamp(file.path(), false), [&] { return read_snapshot(file.path()); });
        } catch (const FileError& e) {
            return std::make_shared<const Snapshot>(Snapshot{{}, failure_of(e)});
        }
    }

    template <class F>
    Status change(F&& apply) {
        std::lock_guard turn(change_turns_);
        const std::optional<StoreLocation> at = store_path_();
        if (!at) return {path_not_found};
        const std::shared_ptr<const Snapshot> store = snapshot(*at);
        if (!store->status.ok()) return store->status;
        auto changed = std::make_shared<Snapshot>(Snapshot{store->tree, {}});
        Status status = apply(changed->tree);
        if (!status.ok()) return status;
        return save(*at, std::move(changed));
    }

    // The safe writer replaces the store whole, so a crash leaves the old
    // file. A store the reader would refuse is never written.
    Status save(const StoreLocation& at, std::shared_ptr<const Snapshot> changed) {
        const std::string text = store_text(changed->tree);
        if (text.size() > max_store_bytes) return {registry_io_failed, os_error_text(EFBIG)};
        try {
            const StoreFile file = StoreFile::for_writing(at);
            write_file(file.path(), text, own_file_write);
            store_.keep(file.key(), file_stamp(file.path(), false), std::move(changed));
        } catch (const FileError& e) {
            return failure_of(e);
        }
        return {};
    }

    StorePath store_path_;
    Fallback fallback_;
    ParsedFile<Snapshot> store_;
    std::mutex change_turns_;
};

}  // namespace

std::unique_ptr<Registry> make_emulated_registry(StorePath store_path, Fallback fallback) {
    return std::make_unique<EmulatedRegistry>(std::move(store_path), std::move(fallback));
}

std::optional<StoreLocation> emulated_registry_location() {
    const Lookup set = env_var("VARNHOLT_REGISTRY");
    if (set.ok() && !set.value.empty()) return StoreLocation{{}, set.value};
    const Lookup root = data_root();
    if (!root.ok()) return std::nullopt;
    return StoreLocation{root.value, "emulated-registry.json"};
}

Registry& system_registry() {
    static std::unique_ptr<Registry> registry = make_emulated_registry(emulated_registry_location, fallback_key);
    return *registry;
}

}  // namespace vh::platform::registry
