/*
 * Picks the terminal that calls go to and ends the process through it.
 */
#include "platform/terminal/terminal.h"

#include <cstdlib>

#include "platform/system/endings.h"
#include "platform/terminal/realterminal.h"

namespace platform {

namespace {
terminal* current = nullptr;
exithook onexit = nullptr;
}  // namespace

terminal& term() { return current ? *current : realterminal(); }
void useterminal(terminal* t) { current = t; }
void setexithook(exithook hook) { onexit = hook; }

void exitprocess(int status) {
    finishendingwork();
    // A hook that returns does not stop the exit; one that throws skips the restore too.
    if (onexit) onexit(status);
    term().restore();
    std::exit(status);
}

}  // namespace platform
