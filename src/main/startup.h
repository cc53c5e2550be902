// Program entry, start-up and shut-down.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The whole program: start-up, the main loop, shut-down. Never returns.
[[noreturn]] void kiralomain();

// What answercommandline returns when the program is to start.
constexpr int startnormally = -1;
// Answers --help and --version (status 0, or 1 when the text could not be
// written) and refuses every other argument (a message on standard error,
// status 2); with no arguments it returns startnormally.
int answercommandline(int argc, const char* const* argv);

// The start-up backup: the bytes of kiralo.ini go to the destination,
// silently, unless it holds them already. The new copy takes the place of
// the old one only once it is complete and on the disk.
void backupini(std::string_view bytes, const char* destination);

// The console prompt for a kiralo.ini that cannot be read: offers to
// create an empty one and returns its bytes (none), or ends the program.
std::string missingfileprompt();

// Opens the database from the bytes of kiralo.ini as the start-up does: a
// whole kiralo.ini.new beside it taken or offered, the file read, a
// damaged one told with the backup offered in its place, and the backup
// made only of a whole file. Nothing is written before the user decides.
void openstart(std::string bytes);

// Another KIRALO holds the folder: the user may look without changing
// anything, or leave. Otherwise this program holds it until it ends.
void takefolder();

// The bytes of kiralo.ini, or none when it cannot be read; a file larger
// than any database ends the program, unread.
std::optional<std::string> readdatabase();

// The end after an allocation failed: the terminal restored, a message,
// status 1.
[[noreturn]] void endoutofmemory();

// Fills gamedb from the bytes of kiralo.ini; a file that cannot be used
// ends the program, through the read-error prompt when it is damaged.
void loadini(std::string_view bytes);

// The console prompt for an unreadable kiralo.ini: 'T' (the conversion of
// a file of the previous format) or, when offered, 'B' (the backup in the
// file's place); Exit ends the program there.
char readerrorchoice(bool backupoffered);

// The conversion chosen at the read-error prompt: reads kiralo.ini again,
// tells its progress and ends the program; returns only when the file
// cannot be read in the previous format either.
void runconversion();

// The message for a file of more records than the database holds.
extern const char* const toomanyentries;

// Ends the program from the console: prints the message, closes the
// screen and exits with the status.
[[noreturn]] void endwithmessage(const char* message, int status);

// The closing lines printed at the normal end.
extern const char* const closinglines;

// The answer to a console prompt: polls until an ordinary key whose upper
// case is one of the choices arrives and returns that upper-case letter;
// extended keys and every other key are ignored.
char consolechoice(const char* choices);

// Reads kiralo.own: damaged lines set aside in kirown.bad and told once, a
// file that cannot be read told and left as it is.
void openowngames();
