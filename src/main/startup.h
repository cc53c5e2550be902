// Program entry, start-up and shut-down.
#pragma once
#include <cstdio>
#include <future>
#include <optional>
#include <string>

// The whole program: start-up, the main loop, shut-down. Never returns.
[[noreturn]] void kiralomain();

// What answercommandline returns when the program is to start.
constexpr int startnormally = -1;
// Answers --help and --version (status 0, or 1 when the text could not be
// written) and refuses every other argument (a message on standard error,
// status 2); with no arguments it returns startnormally.
int answercommandline(int argc, const char* const* argv);

// The start-up backup: reads the source's bytes at once and copies them to
// the destination byte for byte in the background, silently; finish (or
// the end of the object) waits until the copy is made. No copy when the
// source could not be read.
class startbackup {
public:
    startbackup(const char* source, const char* destination);
    ~startbackup();
    startbackup(const startbackup&) = delete;
    startbackup& operator=(const startbackup&) = delete;

    // The source's bytes; kept until the object ends.
    const std::optional<std::string>& bytes() const { return source; }
    void finish();

private:
    std::optional<std::string> source;
    std::future<void> making;
};
// Waits for the backup being made, if there is one (every way out of the
// start-up).
void finishbackup();

// Opens kiralo.ini for reading; when it cannot be opened, the console
// prompt that offers to create an empty one (or ends the program).
std::FILE* openini();

// Ends the program from the console: prints the message, closes the
// screen and exits with the status.
[[noreturn]] void endwithmessage(const char* message, int status);

// The closing lines printed at the normal end.
extern const char* const closinglines;

// The answer to a console prompt: polls until an ordinary key whose upper
// case is one of the choices arrives and returns that upper-case letter;
// extended keys and every other key are ignored.
char consolechoice(const char* choices);
