// The terminal's line-drawing set from its terminfo entry (ncurses' tinfo).
// Its own header comes first: term.h defines macros (lines, columns, ...)
// that would change the names declared there.
#include "platform/charset.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace platform {

namespace {

// A string capability, or null when the entry lacks it.
const char* capability(const char* name) {
    char* value = ::tigetstr(const_cast<char*>(name));
    return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

}  // namespace

lineset terminallineset(const char* term) {
    if (!term || !*term) return {};
    int error = 0;
    if (::setupterm(const_cast<char*>(term), STDOUT_FILENO, &error) != OK) return {};
    lineset l = linesetfrom(capability("enacs"), capability("smacs"), capability("rmacs"), capability("acsc"));
    ::del_curterm(::set_curterm(nullptr));
    return l;
}

}  // namespace platform
