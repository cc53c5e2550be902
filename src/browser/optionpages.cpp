/*
 * Draws the option labels and values for the page held in optionpage, as two separate steps.
 * Turning the page paints header and labels alone, so showoptions has to follow to fill in the
 * values.
 */
#include "browser/optionpages.h"

#include <cstring>

#include "browser/optiontable.h"
#include "browser/optionvalues.h"
#include "db/gamedb.h"
#include "screen/screen.h"

std::uint8_t optionpage = 1;

void drawoptionpage(std::uint8_t page) {
    if (page != 1 && page != 2) return;
    if (page != optionpage) clearoptionarea(schemeattr(2));
    puttext(47, 2, pageheaders[page - 1], 26, schemeattr(2));
    for (const optionitem& item : optionitems) {
        if (item.page != page) continue;
        puttext(labelcolumn, item.row, item.label, static_cast<u8>(std::strlen(item.label)),
                schemeattr(3));
    }
}

void setoptionpage(std::uint8_t mode) {
    if (mode == 0) mode = optionpage == 1 ? 2 : 1;
    if (mode != 1 && mode != 2) return;
    // Draw before storing: drawoptionpage compares the new page with optionpage to decide whether
    // the old labels must be cleared.
    drawoptionpage(mode);
    optionpage = mode;
}

void showoptions(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return;
    const gameoptions& options = optionsof(index);
    for (int item = 0; item < itemcount; ++item)
        if (optionitems[item].page == optionpage) drawvalue(item, options, schemeattr(4));
}
