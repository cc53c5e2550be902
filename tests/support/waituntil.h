// Waiting for what a program in the background does.
#pragma once
#include <functional>

// Asks done every 50 ms until it answers true, for at least the time (the
// asking itself is not counted, so a slow question waits longer); false
// when it never did.
bool waituntil(const std::function<bool()>& done, int milliseconds = 30000);
