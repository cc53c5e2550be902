/*
 * Copies chosen options of one game to every game in the table. globalset asks page 1 and then
 * page 2, gathering a yes or no for each item, and no game's options change before the final
 * confirmation. Answers and optionitems share one index, which ties each answer to its slot. The
 * copy is made in memory only; a result of 1 tells the caller that it was done, 0 that it was not.
 */
#include <array>

#include "browser/globalset.h"
#include "browser/optionpages.h"
#include "browser/optiontable.h"
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t boxcolumn = 2, boxrow = 5;
constexpr int boxwidth = 36;
constexpr std::uint8_t markcolumn = 43;

// The questions are the option items, asked in the editor's order; the
// availability flag (slot 16) has no item and is never copied.
using answers = std::array<bool, itemcount>;

void drawintroduction(u8 colour) {
    drawbox(boxcolumn, boxrow, boxwidth, colour,
            {topframe(), centred("Global Set"), boxseparator(), blankline(),
             centred("Now setting EVERY game to the", 1), centred("values of the current game!", 1),
             blankline(), centred("Press Y or N to select the"),
             centred("fields you want to set.", 1), blankline(),
             centred("ESCAPE AT ANY TIME TO CANCEL!!"), bottomframe()});
}

void showpage(std::uint8_t page, int index) {
    setoptionpage(page);
    showoptions(index);
}

// Asks every question of the page; false on Escape.
bool askpage(std::uint8_t page, answers& chosen) {
    u8 marker = markercolour();
    for (const optionitem& item : optionitems)
        if (item.page == page) putcell(markcolumn, item.row, '?', marker);
    // Questions come in table order, and i runs over both pages so that it stays the item's index
    // in chosen.
    for (int i = 0; i < itemcount; ++i) {
        if (optionitems[i].page != page) continue;
        for (;;) {
            platform::keypress key = platform::getkey();
            if (key.extended) continue;
            if (key.code == platform::key::escape) return false;
            if (key.code != 'Y' && key.code != 'y' && key.code != 'N' && key.code != 'n') continue;
            chosen[i] = key.code == 'Y' || key.code == 'y';
            putcell(markcolumn, optionitems[i].row, chosen[i] ? 'Y' : 'N', schemeattr(4));
            break;
        }
    }
    return true;
}

void copychosen(int index, const answers& chosen) {
    // Taken as a copy because the loop below writes to every block, the source game's own among
    // them.
    gameoptions source = optionsof(index);
    for (int block = 0; block < gamedb.count; ++block)
        for (int i = 0; i < itemcount; ++i) {
            if (!chosen[i]) continue;
            const optionitem& item = optionitems[i];
            gamedb.options[block][item.slot] = source[item.slot];
            // A beam item's value takes two slots; without the second, each game would keep its
            // own tenths beside the copied value.
            if (item.kind == optionkind::beam)
                gamedb.options[block][beamtenthsslot] = source[beamtenthsslot];
        }
}

}  // namespace

int globalset(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return 0;
    answers chosen{};
    u8 colour = schemeattr(5);
    drawintroduction(colour);
    if (optionpage != 1) showpage(1, index);
    if (!askpage(1, chosen)) return 0;
    // Wipes page 1's answers from the column, since askpage marks only the rows that have an item
    // on its own page.
    for (std::uint8_t row = 5; row <= 21; ++row) putcell(markcolumn, row, ' ', schemeattr(2));
    showpage(2, index);
    if (!askpage(2, chosen)) return 0;
    // These four lines cover rows 12 to 15 of the introduction, whose frame stays; the working
    // notice later replaces the question on row 15.
    drawbox(boxcolumn, boxrow + 7, boxwidth, colour,
            {centred("THIS WILL AFFECT ALL"), centred("ENTRIES IN THE DATABASE!", 1), blankline(),
             centred("ARE YOU ABSOLUTELY SURE? (Y/N)")});
    if (!askyesno()) return 0;
    drawboxline(boxcolumn, boxrow + 10, boxwidth, centred("WORKING.....PLEASE WAIT!"), colour);
    copychosen(index, chosen);
    setoptionpage(1);
    return 1;
}
