// The program's own stored files, session and rollback files: a file that
// reads is written again in the same form, and that form reads back the same.
// The quick session scan agrees with the full reader.
#include "commands/optimizer/backup_records.hpp"
#include "commands/session/session_scan.hpp"
#include "commands/session/session_store.hpp"
#include "fuzz_check.hpp"
#include "json/parse.hpp"

namespace {

void check_session(std::string_view text) {
    const std::optional<vh::session::SessionInfo> scanned = vh::session::scan_session_info(text);
    vh::session::SessionData data;
    try {
        data = vh::session::parse_session_text(text);
    } catch (const vh::json::ParseError&) {
        if (scanned) vh::fuzz::require_same("(refused)", vh::json::to_text(*scanned), "session scan");
        return;
    }
    if (scanned) vh::fuzz::require_same(vh::json::to_text(data.info), vh::json::to_text(*scanned), "session scan");
    const std::string written = vh::json::to_pretty(data);
    vh::fuzz::require_same(written, vh::json::to_pretty(vh::session::parse_session_text(written)), "session file");
}

void check_rollback(std::string_view text) {
    const std::optional<vh::optimizer::OptimizerBackup> backup = vh::optimizer::parse_backup(text);
    if (!backup) return;
    const std::string written = vh::optimizer::render_backup(*backup);
    const std::optional<vh::optimizer::OptimizerBackup> again = vh::optimizer::parse_backup(written);
    vh::fuzz::require_same(written, again ? vh::optimizer::render_backup(*again) : "(refused)", "rollback file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vh::fuzz::as_text(data, size);
    check_session(text);
    check_rollback(text);
    return 0;
}
