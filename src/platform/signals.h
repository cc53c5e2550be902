// The signals the terminal layer handles: every end restores the
// terminal first; a resize wakes the wait for input.
#pragma once

namespace platform {

// The read end of the pipe a resize writes to (-1 before the handlers).
int resizepipe();
// Empties the pipe; true when a resize happened since the last call.
bool takeresize();

}  // namespace platform
