#pragma once
// The web engine learns the process id of each helper process it starts (the
// page's web process, the network process) from the helper itself, over a
// socket, and ends the whole program when that socket closes before the helper
// could send it: a helper killed as it starts, by the system's memory killer
// say, would take the window with it. The guard answers for such a helper with
// the id of a process of the program's own that has already ended, so the
// engine goes on, finds the helper's connection closed and reports it ended
// like any other; the view's recovery then loads the page again.

namespace vh::host {

// Called before the first web view is made: looks up the system's own receive
// call, which the guard hands every other call on to.
void guard_web_process_launches();

}  // namespace vh::host
