#pragma once
// The listing of an open folder, read through a descriptor of its own from
// the start.

#include <string>
#include <vector>

namespace vh::platform {

// The names of the entries of `folder` ("." and ".." left out). Throws FileError.
std::vector<std::string> entry_names_of(int folder);

}  // namespace vh::platform
