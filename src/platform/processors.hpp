#pragma once
// How many processors this process may run on.

namespace vh::platform {

// The processors in the process's affinity mask (what taskset or a container
// leaves it), at least one; the machine's count when the mask cannot be read.
unsigned usable_processors();

}  // namespace vh::platform
