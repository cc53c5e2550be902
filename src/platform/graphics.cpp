// The start and end of the graphics library (Allegro 4).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/allegrocalls.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/terminal.h"

namespace platform {

namespace {
bool started = false;
bool windowing = false;
}  // namespace

quietoutput::quietoutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    savedout = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
    savederr = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (savedout >= 0) ::dup2(nowhere, 1);
    if (savederr >= 0) ::dup2(nowhere, 2);
    ::close(nowhere);
}

quietoutput::~quietoutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (savedout >= 0) {
        ::dup2(savedout, 1);
        ::close(savedout);
    }
    if (savederr >= 0) {
        ::dup2(savederr, 2);
        ::close(savederr);
    }
}

// Without a windowing system the automatic start fails, and the library
// then lacks what even memory bitmaps need; its system without a display
// keeps them, and PCX loading, working.
void startgraphics() {
    if (started) return;
    {
        quietoutput quiet;
        windowing = install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) == 0 &&
                    system_driver && system_driver->id != SYSTEM_NONE;
        if (!windowing && !system_driver) install_allegro(SYSTEM_NONE, &errno, std::atexit);
    }
    started = system_driver != nullptr;
    // The windowing system's start put in handlers of its own (which print
    // a line on SIGTERM); the terminal's restoring ones go back on top.
    installsignalhandlers();
}

void endgraphics() {
    if (!started) return;
    {
        quietoutput quiet;
        allegro_exit();
    }
    started = false;
    windowing = false;
}

bool graphicsdisplay() { return started && windowing; }

}  // namespace platform
