// Running programs directly, without a shell: every word is one argument,
// so no character of a name, title or folder can change what runs.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct runoptions {
    // A DOS path in the current folder that receives the output, never
    // through a link (the program does not start); empty leaves the
    // output on the terminal.
    std::string outputfile;
    bool errorstoo = true;        // standard error into the same file
    bool discarderrors = false;   // standard error to /dev/null instead
    bool terminalinput = false;   // standard input the terminal, else /dev/null
    // A session of its own, without a controlling terminal: a program that
    // would ask on /dev/tty (a password) fails instead of waiting.
    bool noterminal = false;
    // A process group of its own, so that it is ended with every program
    // it started; with terminalinput, the terminal's foreground group while
    // it runs (its Ctrl+C and Ctrl+Z are its own; a stop of it stops this
    // program too, and going on again goes on with it).
    bool owngroup = false;
    // Ended, with its group (TERM, then KILL two seconds later), when an
    // ending signal arrives while they are held back (platform/system/endings.h);
    // not started at all when one has already arrived.
    bool stoppable = false;
    // Asked about every 50 milliseconds while it runs; true ends it as an
    // ending signal would (a key that stops an unpack).
    std::function<bool()> stopwhen;
};

struct runresult {
    bool started = false;   // false: no such program, or not executable
    int status = -1;        // the exit code when it ended normally
    int signal = 0;         // the signal that killed it, or 0
    bool stopped = false;   // this program ended it (stopwhen or an ending signal)
};

// Runs the program with the words as its arguments (words[0] is the
// program: a DOS path, or a bare name looked up with findprogram, never
// in the current folder), waits for it, and gives its end.
// The other words are passed exactly as given. SIGINT and SIGQUIT are
// ignored by the caller while the child runs, unless a run holds them back
// with the other endings; the child starts with every signal at its
// default, none blocked, and no open file but the three.
runresult runprogram(const std::vector<std::string>& words, const runoptions& options);

// Runs the program as runprogram does, but its standard output goes,
// piece by piece as it comes, to onoutput (standard error is discarded,
// outputfile is not used): a false answer ends the program as stopwhen
// would. The wait between pieces costs nothing; stopwhen is still asked
// every 50 milliseconds.
runresult streamprogram(const std::vector<std::string>& words, const runoptions& options,
                        const std::function<bool(std::string_view piece)>& onoutput);

// Is there an executable file of this exact DOS path?
bool isexecutable(std::string_view dospath);

}  // namespace platform
