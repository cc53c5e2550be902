// The start and end of the graphics library (Allegro 4).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/picture/plugin/quietoutput.h"

namespace graphicsplugin {

namespace {
bool started = false;
bool haswindows = false;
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

// Without a windowing system the automatic start fails; the library is
// then left stopped, as nothing else of it is used.
bool start() {
    if (started) return haswindows;
    quietoutput quiet;
    haswindows = install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) == 0 && system_driver &&
                 system_driver->id != SYSTEM_NONE;
    started = system_driver != nullptr;
    if (started && !haswindows) {
        allegro_exit();
        started = false;
    }
    return haswindows;
}

void end() {
    if (!started) return;
    {
        quietoutput quiet;
        allegro_exit();
    }
    started = false;
    haswindows = false;
}

bool windowing() { return started && haswindows; }

}  // namespace graphicsplugin
