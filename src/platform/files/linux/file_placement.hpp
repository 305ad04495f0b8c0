#pragma once
// A complete staged file given a name no entry holds yet, without ever
// replacing one: a hard link, else a rename that refuses to replace, else (on
// file systems with neither, such as exFAT) an exclusive claim of the name by
// an empty file that the staged file then replaces.
//
// A kill can stop that last way between its steps. So the staged file is
// first renamed to a name that says which name it is for, and the steps run
// under a lock on the folder: an empty file at a name whose pending file
// stands is an unfinished claim, never a file, and is finished (the pending
// file takes the name) by the next writer, listing or reader of the folder.

#include <string>
#include <string_view>

#include "platform/files/linux/file_staging.hpp"

namespace vh::platform {

// Gives `staged` the name `name` in its folder; false when an entry (a link
// included) holds the name already. Throws FileError.
bool place_without_replacing(StagedFile& staged, const std::string& name);

// Finishes the placement the pending file `pending_name` of `folder` stands
// for: it takes its name when that is free or holds the empty claim, and is
// removed when another file holds the name. Only the running user's own
// regular file with one link is finished; anything else under that name is
// left alone. Best effort.
void finish_placement(int folder, std::string_view pending_name);

// Finishes every placement a killed writer left in `folder`. Best effort.
void finish_interrupted_placements(int folder);

}  // namespace vh::platform
