// The signals the terminal layer handles: every end restores the
// terminal first; a resize wakes the wait for input.
#pragma once
#include <signal.h>

namespace platform {

// The action that calls the handler (or ignores the signal, or takes its
// default) with nothing more blocked. Safe between fork and exec.
struct sigaction signalaction(void (*handler)(int), int flags = 0);

// The read end of the pipe a resize writes to (-1 before the handlers).
int resizepipe();
// Empties the pipe; true when a resize happened since the last call.
bool takeresize();

}  // namespace platform
