// The terminal's modes and the one routine that undoes them. Every mode
// the program switches on is recorded here, so that the restore can undo
// each in reverse order on every way out, signal handlers included.
#pragma once
#include <string_view>

namespace platform {

// The keyboard in raw mode: no echo, no line buffering, Ctrl-C, Ctrl-\,
// Ctrl-S and Ctrl-V as characters, Ctrl+Z stops the program as the
// terminal's stop key, Return as 13. Output processing stays on. Does
// nothing when standard input is not a terminal.
void enterrawmode();
// Sets the raw mode again, whatever the terminal was changed to meanwhile
// (after the process was stopped and continued).
void reenterrawmode();
void leaverawmode();

// Records that the full screen is on, with the bytes that take it off.
void markfullscreen(std::string_view leavebytes);
void unmarkfullscreen();

// Leaves the full screen, then the raw mode. Async-signal-safe; safe to
// call twice.
void restoremodes();

// Writes all the bytes to standard output (through interruptions).
void writeout(std::string_view bytes);

}  // namespace platform
