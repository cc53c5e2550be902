#include <cctype>
#include <cstring>

#include "browser/browserstate.h"
#include "db/gamedb.h"
#include "db/views.h"

namespace {

bool startswith(const char* title, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= sizeof gamerecord::title - 1 || !title[i]) return false;
        if (std::toupper(static_cast<unsigned char>(title[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// The first line in list order whose title begins with the prefix, or -1.
int findtitle(const char* prefix) {
    for (int i = 0; i < shownlist.size(); ++i)
        if (startswith(gamedb.records[shownlist.game(i)].title, prefix)) return i;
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
    for (int i = 0; i < shownlist.size(); ++i)
        if (gameavailable(shownlist.game(i))) return true;
    return false;
}

// A random line of the list: the database's draw, spread over the lines
// shown (the same line when every game is shown); -1 for a draw out of range.
int randomline() {
    int drawn = randomgame();
    if (drawn < 0 || drawn >= gamedb.count) return -1;
    if (shownlist.size() == gamedb.count) return drawn;
    return static_cast<int>(static_cast<long long>(drawn) * shownlist.size() / gamedb.count);
}

// Draws lines at random until an available game comes up. A generator that
// keeps missing is not waited for: after enough draws the next available
// game from the last draw on is taken. Pre: some game shown is available.
int pickavailable() {
    int lines = shownlist.size();
    const long maxdraws = 64L * lines + 1000;
    int drawn = 0;
    for (long n = 0; n < maxdraws; ++n) {
        drawn = randomline();
        if (drawn < 0) {
            drawn = 0;
            continue;
        }
        if (gameavailable(shownlist.game(drawn))) return drawn;
    }
    for (int k = 0; k < lines; ++k) {
        int i = (drawn + k) % lines;
        if (gameavailable(shownlist.game(i))) return i;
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
    playgame(state, shownlist.game(chosen));
}
