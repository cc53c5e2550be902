// Asking a program a question: it runs in a given folder, detached from
// the terminal, with nothing to read, and what it prints is kept, for a
// limited time only.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct capturedrun {
    bool started = false;    // false: no such program, or not executable
    bool finished = false;   // it ended by itself within the time limit
    int status = -1;         // its exit code when it ended normally
    std::string output;      // standard output and standard error, as printed
};

// Runs words[0] (an absolute path) with the other words as its arguments,
// in folder, in a session of its own (no controlling terminal), standard
// input /dev/null, standard output and standard error captured together.
// After limitms milliseconds, or once more than maxbytes have come, the
// program and everything it started are killed; so too as soon as an
// ending signal arrives while they are held (platform/system/endings.h).
capturedrun captureprogram(const std::vector<std::string>& words, const std::string& folder, int limitms,
                           std::size_t maxbytes = 1 << 20);

}  // namespace platform
