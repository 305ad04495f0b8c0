#pragma once
// Undoing the newest change: its rollback file replayed from the last entry to the first.

#include <optional>
#include <string>

#include "commands/optimizer/backup_records.hpp"
#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

// Why an entry is not replayed: it names a key, value, setting or service that
// no tweak records, so a planted file cannot steer the rollback elsewhere.
// nullopt for an entry a tweak can have written.
std::optional<std::string> replay_refusal(const OptimizerBackupEntry& entry);

// Replays one entry; the failure's text, or nullopt when it succeeded.
std::optional<std::string> replay_entry(const OptimizerBackupEntry& entry);

// The summary of the newest rollback file, or nullopt when there is none.
// Throws CommandError with the listing's error.
std::optional<OptimizerBackupSummary> last_optimizer_backup();

// Replays the newest file and deletes it when every entry succeeded.
// Throws CommandError with the listing's error.
TweakResult restore_last_optimizer_backup();

}  // namespace vh::optimizer
