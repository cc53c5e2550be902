// The keyboard operations the whole program shares.
#pragma once
#include "platform/terminal/keys.h"

namespace platform {

// Returns at once; no key (none()) when no key is waiting. (When nothing
// is waiting it first waits a few milliseconds for input without using
// the processor, so polling loops do not spin.)
keypress pollkey();
// Waits (without waking up meanwhile) until a key arrives and returns it.
keypress getkey();
// The one wait for any key: discards keys pressed before, waits, consumes
// a whole key, pauses 50 milliseconds.
void waitkey();
// Reads and discards every key that is waiting.
void discardkeys();
// Takes what two reads of the PC's key codes take from the waiting keys:
// an extended key whole, or up to two ordinary keys.
void consumekey();

}  // namespace platform
