// The find line: "/" opens a field on the list's bottom frame, and every
// key typed narrows the list to the games whose title, set name or
// manufacturer hold each of the words.
#include <string>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/views.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr std::size_t longestwords = 80;

// The words being typed while the field is open.
std::string typing;
bool open = false;

bool typable(platform::keypress key) { return !key.extended && key.code >= 32 && key.code != 127; }

}  // namespace

void narrowto(browserstate& state, const std::string& words) {
    int game = state.selection();
    shownlist.setfind(words);
    int position = shownlist.positionof(game);
    if (position < 0) position = 0;
    state.top = position;
    jumptogame(state.top, state.row);
}

void drawfindwords(int counterstart) {
    const std::string& words = open ? typing : shownlist.findtext();
    if (!open && words.empty()) return;
    int room = counterstart - 3;  // from column 1, one frame cell before the counter, one for the cursor
    if (room < 2) return;
    std::string text = "/" + words;
    // A long line shows its end, where the typing goes.
    if (static_cast<int>(text.size()) > room) text = text.substr(text.size() - static_cast<std::size_t>(room));
    puttext(1, 23, text, schemeattr(open ? 4 : 3));
    if (open) putcell(static_cast<u8>(1 + text.size()), 23, ' ', schemeattr(0));
}

void findgames(browserstate& state) {
    typing = shownlist.findtext();
    open = true;
    for (;;) {
        drawstatus(state);
        platform::keypress key = platform::getkey();
        if (key.ischaracter(platform::key::enter)) break;
        if (key.ischaracter(platform::key::escape)) {
            typing.clear();
            narrowto(state, typing);
            break;
        }
        if (key.ischaracter(platform::key::backspace)) {
            if (typing.empty()) continue;
            typing.pop_back();
        } else if (typable(key) && typing.size() < longestwords) {
            typing.push_back(static_cast<char>(key.code));
        } else {
            // Any other key leaves the field with the words kept and goes to the list.
            open = false;
            dispatch(state, key);
            return;
        }
        narrowto(state, typing);
    }
    open = false;
}
