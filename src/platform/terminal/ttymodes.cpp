#include "platform/terminal/ttymodes.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "platform/system/writeall.h"

namespace platform {

namespace {

// Read by the signal handlers: plain data, set before they can run.
termios original{};
bool haveoriginal = false;
volatile sig_atomic_t rawon = 0;
volatile sig_atomic_t fullscreenon = 0;
char leave[128];
std::size_t leavelength = 0;

}  // namespace

void enterrawmode() {
    if (rawon || !::isatty(STDIN_FILENO)) return;
    // The settings found the first time are the ones given back at the
    // end, whatever a program run in between leaves behind (raw mode,
    // no echo, no output processing).
    if (!haveoriginal) {
        if (::tcgetattr(STDIN_FILENO, &original) != 0) return;
        haveoriginal = true;
    }
    termios raw = original;
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    // Of the keyboard's signals only the stop (Ctrl+Z) stays: Ctrl-C and
    // Ctrl-\ arrive as characters.
    raw.c_lflag |= ISIG;
    raw.c_cc[VINTR] = _POSIX_VDISABLE;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    if (raw.c_cc[VSUSP] == _POSIX_VDISABLE) raw.c_cc[VSUSP] = 0x1A;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) == 0) rawon = 1;
}

void reenterrawmode() {
    rawon = 0;
    enterrawmode();
}

void leaverawmode() {
    if (!rawon) return;
    rawon = 0;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
}

void markfullscreen(std::string_view leavebytes) {
    fullscreenon = 0;
    leavelength = leavebytes.size() < sizeof leave ? leavebytes.size() : sizeof leave;
    std::memcpy(leave, leavebytes.data(), leavelength);
    fullscreenon = 1;
}

void unmarkfullscreen() { fullscreenon = 0; }

void restoremodes() {
    if (fullscreenon) {
        fullscreenon = 0;
        writeall(STDOUT_FILENO, std::string_view(leave, leavelength));
    }
    leaverawmode();
}

void writeout(std::string_view bytes) { writeall(STDOUT_FILENO, bytes); }

}  // namespace platform
