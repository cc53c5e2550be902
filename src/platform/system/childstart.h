// The one way this program starts another: every signal blocked across the
// fork, the child's dispositions reset and none blocked, only the three
// standard files open, and a failed exec reported through a close-on-exec
// pipe. Used by the program runs and by the questions to a program.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct childplan {
    std::string program;              // the native path that is executed
    std::vector<std::string> args;    // its argument list, args[0] included
    std::string folder;               // where it starts; empty: here
    // Descriptors above the standard three (see abovestandard) that
    // become its input, output and errors; -1 keeps the caller's own.
    int input = -1;
    int output = -1;
    int errors = -1;
    // A session of its own, without a controlling terminal.
    bool newsession = false;
    // A process group of its own (named by its process id), so that it
    // can be ended with everything it started.
    bool newgroup = false;
    // With newgroup: the terminal whose foreground group it becomes
    // before it runs, or -1.
    int terminal = -1;
};

struct startedchild {
    int pid = -1;          // > 0 once forked, even when exec failed: reap it
    bool started = false;  // exec succeeded
};

startedchild startchild(const childplan& plan);

// An open descriptor moved above the standard three, closed on exec (the
// one given is closed); -1 stays -1.
int abovestandard(int fd);

}  // namespace platform
