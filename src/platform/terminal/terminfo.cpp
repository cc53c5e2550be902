// The terminal's line-drawing set from its terminfo entry (ncurses' tinfo).
// The library is loaded only here, when a locale outside UTF-8 asks for
// the set: a start in UTF-8, the most common, does not pay for it.
#include "platform/terminal/charset.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {

namespace {

// The few calls of tinfo used; a terminal entry is an opaque pointer.
struct tinfo {
    int (*setupterm)(const char*, int, int*) = nullptr;
    char* (*tigetstr)(const char*) = nullptr;
    void* (*set_curterm)(void*) = nullptr;
    int (*del_curterm)(void*) = nullptr;
};

template <typename F>
void find(void* library, const char* name, F& call) {
    call = reinterpret_cast<F>(::dlsym(library, name));
}

// Loaded once; null members when no library could be.
const tinfo& library() {
    static const tinfo calls = [] {
        tinfo t;
        void* handle = nullptr;
        for (const char* name : {"libtinfo.so.6", "libncursesw.so.6", "libncurses.so.6"})
            if (!handle) handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) return t;
        find(handle, "setupterm", t.setupterm);
        find(handle, "tigetstr", t.tigetstr);
        find(handle, "set_curterm", t.set_curterm);
        find(handle, "del_curterm", t.del_curterm);
        return t;
    }();
    return calls;
}

// A string capability, or null when the entry lacks it.
const char* capability(const tinfo& t, const char* name) {
    char* value = t.tigetstr(name);
    return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

}  // namespace

lineset terminallineset(const char* term) {
    if (!term || !*term) return {};
    const tinfo& t = library();
    if (!t.setupterm || !t.tigetstr || !t.set_curterm || !t.del_curterm) return {};
    int error = 0;
    constexpr int ok = 0;  // ncurses' OK
    if (t.setupterm(term, STDOUT_FILENO, &error) != ok) return {};
    lineset l = linesetfrom(capability(t, "enacs"), capability(t, "smacs"), capability(t, "rmacs"),
                            capability(t, "acsc"));
    t.del_curterm(t.set_curterm(nullptr));
    return l;
}

}  // namespace platform
