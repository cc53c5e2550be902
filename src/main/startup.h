// Program entry, start-up and shut-down.
#pragma once
#include <cstdio>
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

// Copies the source file to the destination byte for byte; silent. Gives
// the bytes copied, none when the source could not be read.
std::optional<std::string> backupini(const char* source, const char* destination);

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
