/*
 * Runs a modal pick list in a box. choose puts the bar on the current item and draws the frame
 * once, then draws the items again before each key until Return or Escape ends the loop. The
 * methods share selected, first and typed; selected and first change only in moveto, which keeps
 * the bar within the sixteen rows shown.
 */
#include "browser/chooser.h"

#include <cstdio>

#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"
#include "screen/box.h"
#include "screen/screen.h"

namespace {

constexpr u8 boxcolumn = 18, boxtop = 3;
constexpr int boxwidth = 44;
constexpr u8 firstrow = boxtop + 3;
constexpr int shownrows = 16;
constexpr u8 bottomrow = firstrow + shownrows;
constexpr int textcells = boxwidth - 4;  // a blank either side within the frame

// Only the item's letters are raised here, so prefix must already be in upper case, as jump makes
// it.
bool startswith(const std::string& item, const std::string& prefix) {
    if (item.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (platform::upperletter(item[i]) != prefix[i]) return false;
    return true;
}

struct chooser {
    explicit chooser(const std::vector<std::string>& list) : items(list) {}

    // A reference, not a copy: the caller's list must outlive the chooser.
    const std::vector<std::string>& items;
    int selected = 0;
    int first = 0;  // the item on the first row
    std::string typed;
    u8 box = schemeattr(1), bar = schemeattr(4);

    int last() const { return static_cast<int>(items.size()) - 1; }

    // Puts the bar on the item, the window moved only as far as it must.
    void moveto(int item) {
        // With 153 items, PgDn from item 150 asks for 166 and gets 152. The list must not be
        // empty, since last() would then be -1; choose turns an empty one away first.
        selected = item < 0 ? 0 : item > last() ? last() : item;
        if (selected < first) first = selected;
        // From first 0, selecting item 16 makes first 1, which puts the bar on the bottom row.
        if (selected >= first + shownrows) first = selected - shownrows + 1;
    }

    void drawframe(std::string_view title) const {
        drawboxline(boxcolumn, boxtop, boxwidth, topframe(), box);
        drawboxline(boxcolumn, boxtop + 1, boxwidth, centred(title), box);
        drawboxline(boxcolumn, boxtop + 2, boxwidth, boxseparator(), box);
        for (int row = 0; row < shownrows; ++row)
            drawboxline(boxcolumn, static_cast<u8>(firstrow + row), boxwidth, blankline(), box);
        drawboxline(boxcolumn, bottomrow, boxwidth, bottomframe(), box);
    }

    void drawitems() const {
        for (int row = 0; row < shownrows; ++row) {
            int item = first + row;
            std::string cells(boxwidth - 2, ' ');
            if (item <= last())
                cells.replace(1, textcells, items[static_cast<std::size_t>(item)].substr(0, textcells));
            // A text shorter than 40 characters replaces 40 blanks and so shortens the row; this
            // brings it back to 42 cells, which paint over whatever the row showed before.
            cells.resize(boxwidth - 2, ' ');
            puttext(boxcolumn + 1, static_cast<u8>(firstrow + row), cells, item == selected ? bar : box);
        }
        drawcount();
    }

    // "0012/0153" on the bottom frame, as the main list counts.
    void drawcount() const {
        char count[32];
        int length = std::snprintf(count, sizeof count, "%04d/%04d", selected + 1, last() + 1);
        if (length > 0 && length < boxwidth - 4)
            puttext(static_cast<u8>(boxcolumn + boxwidth - 2 - length), bottomrow,
                    std::string_view(count, length), box);
    }

    // A typed character adds to the characters typed so far while an item
    // starts with them; else it starts them afresh.
    void jump(unsigned char c) {
        const char letter = platform::upperletter(static_cast<char>(c));
        // With "PA" typed, M tries "PAM" and then "M" alone. Both searches begin at item 0, so
        // typing one letter again does not step through the items that share it.
        for (const std::string& prefix : {typed + letter, std::string(1, letter)}) {
            for (int item = 0; item <= last(); ++item)
                if (startswith(items[static_cast<std::size_t>(item)], prefix)) {
                    typed = prefix;
                    moveto(item);
                    return;
                }
        }
        typed.clear();
    }

    // Moves by an extended key; false for a key that does not move.
    bool move(platform::scan code) {
        switch (code) {
        case platform::scan::up: moveto(selected - 1); return true;
        case platform::scan::down: moveto(selected + 1); return true;
        case platform::scan::pgup: moveto(selected - shownrows); return true;
        case platform::scan::pgdn: moveto(selected + shownrows); return true;
        case platform::scan::home: moveto(0); return true;
        case platform::scan::end: moveto(last()); return true;
        default: return false;
        }
    }
};

}  // namespace

int choose(std::string_view title, const std::vector<std::string>& items, int current) {
    if (items.empty()) return -1;
    chooser list(items);
    // A current outside the list is brought to the nearest item.
    list.moveto(current);
    list.drawframe(title);
    for (;;) {
        list.drawitems();
        platform::keypress key = platform::getkey();
        if (key.extended) {
            // A moving key ends the type-ahead; other extended keys leave it as it is.
            if (list.move(key.scancode())) list.typed.clear();
            continue;
        }
        if (key.code == platform::key::enter) return list.selected;
        if (key.code == platform::key::escape) return -1;
        if (key.code >= 32) list.jump(key.code);
    }
}
