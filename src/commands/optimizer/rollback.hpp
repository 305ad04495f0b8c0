#pragma once
// Undoing the newest change: its rollback file replayed from the last entry to the first.

#include <optional>
#include <string>

#include "commands/optimizer/backup_records.hpp"
#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

// The summary of the newest rollback file, or nullopt when there is none.
// Throws CommandError with the listing's error.
std::optional<OptimizerBackupSummary> last_optimizer_backup();

// Replays the newest file and deletes it when every entry succeeded. Only
// entries a tweak can have written are replayed (its keys, values, settings
// and service), so a planted file cannot steer the rollback elsewhere; any
// other entry fails and keeps the file.
// Throws CommandError with the listing's error.
TweakResult restore_last_optimizer_backup();

}  // namespace vh::optimizer
