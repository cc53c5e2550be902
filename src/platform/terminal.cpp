/*
 * Picks the installed terminal or else the real one, and ends the process through it.
 */
#include "platform/terminal.h"

#include <cstdlib>

#include "platform/endings.h"
#include "platform/realterminal.h"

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
    // A test's hook throws here, so neither the restore nor the exit below is reached.
    if (onexit) onexit(status);
    term().restore();
    std::exit(status);
}

}  // namespace platform
