#pragma once
// Real-time scheduling taken back from the threads the web engine raises.
//
// Where the system lets it, the engine moves its message threads to round-robin real-time
// priority. Such a thread that spins on a lock an ordinary thread holds keeps that thread off its
// processor until the kernel's real-time throttling steps in, close to a second later: on a
// two-processor machine about one start in ten froze that long. Nothing the program does has a
// deadline that needs real-time priority, so its threads and its child processes' run at the
// ordinary one.

namespace vh::platform {

// Moves every real-time thread of process `pid` to the ordinary policy; returns how many it moved.
int demote_realtime_threads(int pid);

// The same for this process and each of its child processes.
int demote_realtime_threads_of_tree();

}  // namespace vh::platform
