#include "platform/linux/registry_store.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/files/data_folder.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/parsed_file.hpp"
#include "platform/linux/registry_store_text.hpp"
#include "platform/paths.hpp"

namespace vh::platform::registry {
namespace {

// The store's file as last read: what reads see and whether it may be changed.
struct Snapshot {
    Tree tree;  // empty when the store cannot be read
    Status status;  // why the store cannot be changed
};

// A failure of the file system in the store's own words: the Windows code
// where it has one, else the system's text.
Status failure_of(const FileError& e) {
    if (e.code == EACCES || e.code == EPERM) return {access_denied};
    return {registry_io_failed, e.what()};
}

// The store's file reached for one operation: in the data folder, through the
// folder opened now, whatever is put at the folder's path since; else at its
// own path, where a link at its name is replaced, never followed.
class StoreFile {
public:
    // For reading; none when the data folder does not exist yet. Throws FileError.
    static std::optional<StoreFile> for_reading(const StoreLocation& at) {
        if (at.data_root.empty()) return StoreFile({}, at.file);
        std::optional<DataFolder> folder = DataFolder::open(at.data_root, {});
        if (!folder) return std::nullopt;
        return StoreFile(std::move(folder), at.file);
    }

    // For writing, every missing folder created and synced into its parent.
    // Throws FileError.
    static StoreFile for_writing(const StoreLocation& at) {
        if (at.data_root.empty()) {
            if (const std::optional<std::string> parent = parent_path(at.file)) create_folders(*parent);
            return StoreFile({}, at.file);
        }
        return StoreFile(DataFolder::create(at.data_root, {}), at.file);
    }

    // The same file at every operation: the cache's key.
    std::string key() const { return folder_ ? folder_->path_of(name_) : name_; }

    std::optional<FileStamp> stamp() const { return folder_ ? file_stamp(*folder_, name_) : file_stamp(name_, false); }

    // The store as it reads now: empty when there is none yet, refused (and
    // never written) when it cannot be read or parsed.
    Snapshot read() const {
        Snapshot out;
        const ReadLimits limits{max_store_bytes, false};
        try {
            out.tree = parse_store(folder_ ? read_file(*folder_, name_, limits) : read_file(name_, limits));
        } catch (const FileError& e) {
            if (e.code == EFBIG) out.status = {registry_io_failed, os_error_text(EFBIG)};
            else if (e.code != ENOENT) out.status = {access_denied};
        } catch (const BadStore&) {
            out.status = {registry_corrupt};
        }
        return out;
    }

    // Throws FileError.
    void write(std::string_view text) const {
        if (folder_) write_file(*folder_, name_, text);
        else write_file(name_, text, own_file_write);
    }

    // The file's turn, honoured by every copy of the program: the whole
    // read-change-write of one change. Throws FileError.
    FileTurn turn() const { return folder_ ? FileTurn(*folder_, name_) : FileTurn(name_); }

private:
    StoreFile(std::optional<DataFolder> folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    std::optional<DataFolder> folder_;
    std::string name_;  // in the folder, or the file's own path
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

    Status make_key_with_value(Hive hive, std::string_view path, std::string_view name, const Value& value) override {
        if (too_deep(path)) return {invalid_parameter};
        return change([&](Tree& tree) {
            Node& key = tree.make(hive, path);
            if (NamedValue* existing = key.value(name)) existing->value = value;
            else key.values.push_back({std::string(name), value});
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
            const std::optional<StoreFile> file = StoreFile::for_reading(at);
            if (!file) return std::make_shared<const Snapshot>();
            return snapshot(*file);
        } catch (const FileError& e) {
            return std::make_shared<const Snapshot>(Snapshot{{}, failure_of(e)});
        }
    }

    std::shared_ptr<const Snapshot> snapshot(const StoreFile& file) {
        return store_.get(file.key(), file.stamp(), [&] { return file.read(); });
    }

    // One change, made on the newest store under the store's turn, so no
    // change by another thread or process is lost. A change that fails on a
    // store not made yet creates nothing, no folder either.
    template <class F>
    Status change(F&& apply) {
        const std::optional<StoreLocation> at = store_path_();
        if (!at) return {path_not_found};
        try {
            // A store that cannot be read is never changed, and a change that
            // fails on a store not made yet creates nothing: both are known
            // before anything is made.
            const std::optional<StoreFile> existing = StoreFile::for_reading(*at);
            if (existing) {
                if (const Status status = snapshot(*existing)->status; !status.ok()) return status;
            } else {
                Tree empty;
                if (Status status = apply(empty); !status.ok()) return status;
            }
            const StoreFile file = StoreFile::for_writing(*at);
            const FileTurn turn = file.turn();
            const std::shared_ptr<const Snapshot> store = snapshot(file);
            if (!store->status.ok()) return store->status;
            auto changed = std::make_shared<Snapshot>(Snapshot{store->tree, {}});
            if (Status status = apply(changed->tree); !status.ok()) return status;
            return save(file, std::move(changed));
        } catch (const FileError& e) {
            return failure_of(e);
        }
    }

    // The safe writer replaces the store whole, so a crash leaves the old
    // file. A store the reader would refuse is never written.
    Status save(const StoreFile& file, std::shared_ptr<const Snapshot> changed) {
        const std::string text = store_text(changed->tree);
        if (text.size() > max_store_bytes) return {registry_io_failed, os_error_text(EFBIG)};
        file.write(text);
        store_.keep(file.key(), file.stamp(), std::move(changed));
        return {};
    }

    StorePath store_path_;
    Fallback fallback_;
    ParsedFile<Snapshot> store_;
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
