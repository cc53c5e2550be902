// The signals the terminal layer handles: every end restores the
// terminal first; a resize and a continue after a stop wake the wait for
// input through one pipe; a stop (Ctrl+Z, SIGTSTP) restores the terminal
// before the process stops.
#pragma once
#include <signal.h>

namespace platform {

// The action that calls the handler (or ignores the signal, or takes its
// default) with nothing more blocked. Safe between fork and exec.
struct sigaction signalaction(void (*handler)(int), int flags = 0);

// The read end of the pipe the handlers write to (-1 before the handlers).
int wakepipe();

// What happened since the last call; empties the pipe.
struct wakeups {
    bool resized = false;
    bool continued = false;  // the process was stopped and goes on again
};
wakeups takewakeups();

// Another descriptor whose input wakes the wait for input (the picture
// window's keys), or -1 for none. The wait does not read it.
void alsowakeon(int fd);
int otherwake();

}  // namespace platform
