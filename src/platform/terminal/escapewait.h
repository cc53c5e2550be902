// How long an Escape waits for the rest of a key's sequence.
#pragma once

namespace platform {

// The wait in milliseconds: ESCDELAY when it is a whole number (as in
// ncurses programs; at most a minute), else 100 over a remote login
// (SSH_CONNECTION or SSH_TTY set), where the bytes of one key may arrive
// apart, else 25. Null stands for a variable that is not set.
int escapewaitfor(const char* escdelay, const char* sshconnection, const char* sshtty);

// The same from the environment.
int escapewait();

}  // namespace platform
