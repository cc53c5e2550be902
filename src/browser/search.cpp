#include <cctype>
#include <cstring>

#include "browser/browserstate.h"
#include "db/gamedb.h"
#include "launch/launch.h"
#include "screen/screen.h"
#include "browser/browser.h"

namespace {

bool startswith(const char* title, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= sizeof gamerecord::title - 1 || !title[i]) return false;
        if (std::toupper(static_cast<unsigned char>(title[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// The first game in list order whose title begins with the prefix, or -1.
int findtitle(const char* prefix) {
    for (int i = 0; i < gamedb.count; ++i)
        if (startswith(gamedb.records[i].title, prefix)) return i;
    return -1;
}

bool append(char* prefix, unsigned char character) {
    std::size_t length = std::strlen(prefix);
    if (length >= prefixlength) return false;
    prefix[length] = static_cast<char>(character);
    prefix[length + 1] = 0;
    return true;
}

bool anyavailable() {
    for (int i = 0; i < gamedb.count; ++i)
        if (gameavailable(i)) return true;
    return false;
}

// Draws games at random until an available one comes up. A generator that
// keeps missing is not waited for: after enough draws the next available
// game from the last draw on is taken. Pre: some game is available.
int pickavailable() {
    const long maxdraws = 64L * gamedb.count + 1000;
    int drawn = 0;
    for (long n = 0; n < maxdraws; ++n) {
        drawn = randomgame();
        if (drawn < 0 || drawn >= gamedb.count) {
            drawn = 0;
            continue;
        }
        if (gameavailable(drawn)) return drawn;
    }
    for (int k = 0; k < gamedb.count; ++k) {
        int i = (drawn + k) % gamedb.count;
        if (gameavailable(i)) return i;
    }
    return -1;
}

}  // namespace

void searchlist(browserstate& state, unsigned char character) {
    int found = -1;
    if (append(state.searchprefix, character)) found = findtitle(state.searchprefix);
    if (found < 0) {
        state.clearprefix();
        append(state.searchprefix, character);
        found = findtitle(state.searchprefix);
    }
    if (found < 0) {
        state.clearprefix();
        return;
    }
    moveselection(state, found);
}

void runrandomgame(browserstate& state) {
    if (!anyavailable()) return;
    int chosen = pickavailable();
    if (chosen < 0) return;
    if (refusedwhilelooking()) return redraw(state);
    if (rungame(chosen)) saveini();
    textmode();
    hidecursor();
    drawmainscreen();
    drawlist(state.top);
    moveselection(state, chosen);
}
