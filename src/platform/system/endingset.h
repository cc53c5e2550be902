// The set of ending signals, for the platform's own waits on them.
#pragma once
#include <signal.h>

namespace platform {

// Is the signal one of those held back?
bool isending(int sig);
// Adds the signals held back to the set.
void addendings(sigset_t& set);

}  // namespace platform
