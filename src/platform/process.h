// Running programs directly, without a shell: every word is one argument,
// so no character of a name, title or folder can change what runs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct runoptions {
    // A DOS path in the current folder that receives the output, made
    // anew (what stood there is removed, a link never followed); empty
    // leaves the output on the terminal.
    std::string outputfile;
    bool errorstoo = true;        // standard error into the same file
    bool discarderrors = false;   // standard error to /dev/null instead
    bool terminalinput = false;   // standard input the terminal, else /dev/null
    // A session of its own, without a controlling terminal: a program that
    // would ask on /dev/tty (a password) fails instead of waiting.
    bool noterminal = false;
    // Ended (TERM, then KILL two seconds later) when an ending signal
    // arrives while they are held back (platform/endings.h).
    bool stoppable = false;
};

struct runresult {
    bool started = false;   // false: no such program, or not executable
    int status = -1;        // the exit code when it ended normally
    int signal = 0;         // the signal that killed it, or 0
};

// Runs the program with the words as its arguments (words[0] is the
// program: a DOS path, or a bare name looked up with findprogram, never
// in the current folder), waits for it, and gives its end.
// The other words are passed exactly as given. SIGINT and SIGQUIT are
// ignored by the caller while the child runs; the child starts with every
// signal at its default, none blocked, and no open file but the three.
runresult runprogram(const std::vector<std::string>& words, const runoptions& options);

// Is there an executable file of this exact DOS path?
bool isexecutable(std::string_view dospath);

}  // namespace platform
