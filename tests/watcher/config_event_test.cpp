/*
 * Hands a fixed series of directory changes straight to on_config_file_event, with no real
 * watcher, and compares everything the sink received with the expected events in order.
 */
#include <gtest/gtest.h>

#include "commands/watcher/config_watcher.hpp"

namespace vh::watcher {
namespace {

using platform::ChangeKind;
using platform::DirectoryChange;

// Keeps each event as "name payload" in one string, so a single vector comparison checks names,
// payloads, order and count.
struct RecordingSink : EventSink {
    std::vector<std::string> sent;
    void emit(std::string_view event, std::string payload_json) override {
        sent.push_back(std::string(event) + " " + payload_json);
    }
};

TEST(ConfigFileEvent, OneEventPerPathOfCreatesAndModifiesOnly) {
    RecordingSink sink;
    // Eight changes give five events: one for the create, two for the rename with two paths, one
    // for the second modify and one for the last rename. The remove, the `other` change, the
    // modify whose last field is true and the staging file give none.
    for (const DirectoryChange& change : {
             DirectoryChange{ChangeKind::create, {"/c/new.cfg"}, false},
             DirectoryChange{ChangeKind::rename_to, {"/c/a.cfg", "/c/b.cfg"}, false},
             DirectoryChange{ChangeKind::remove, {"/c/gone.cfg"}, false},
             DirectoryChange{ChangeKind::other, {"/c"}, false},
             DirectoryChange{ChangeKind::modify, {"/c/x.cfg"}, true},
             DirectoryChange{ChangeKind::modify, {"/c/caf\xe9"}, false},
             // The safe writer's staging file, then the file under its name.
             DirectoryChange{ChangeKind::create, {"/c/.varnholt-staging-0123456789abcdefghijABCD"}, false},
             DirectoryChange{ChangeKind::rename_to, {"/c/autoexec.cfg"}, false},
         })
        on_config_file_event(sink, change);
    // The kind reads "modify" for creates and renames too. The byte e9 alone is not valid UTF-8,
    // so it arrives as the replacement character, ef bf bd.
    EXPECT_EQ(sink.sent, (std::vector<std::string>{
                             R"(cs2://config-changed {"file":"new.cfg","kind":"modify"})",
                             R"(cs2://config-changed {"file":"a.cfg","kind":"modify"})",
                             R"(cs2://config-changed {"file":"b.cfg","kind":"modify"})",
                             "cs2://config-changed {\"file\":\"caf\xef\xbf\xbd\",\"kind\":\"modify\"}",
                             R"(cs2://config-changed {"file":"autoexec.cfg","kind":"modify"})",
                         }));
}

}  // namespace
}  // namespace vh::watcher
