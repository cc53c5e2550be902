// Work done on a thread of its own while the program goes on.
#pragma once
#include <cstddef>
#include <functional>

namespace platform {

// Starts the work on a thread that is left to finish on its own, with
// every signal blocked there, so that signals still reach the program's
// own thread. False when no thread could be started (the work not done).
bool startbackground(std::function<void()> work);

}  // namespace platform
