#include "edit/gamebox.h"

#include "edit/dialogbox.h"

void drawgamebox(std::string_view title, std::uint8_t attribute, bool question) {
    drawbox(gameboxcolumn, 6, gameboxwidth, attribute,
            {topframe(), centred(title), boxseparator(), blankline(), leftaligned(" Game Name  :"),
             leftaligned(" Base Game  :"), leftaligned(" Sample File:"),
             leftaligned(" EXE File   :"), leftaligned(" Game Title :"), blankline()});
    if (question) {
        drawboxline(gameboxcolumn, 16, gameboxwidth, centred("ARE YOU SURE? (Y/N)"), attribute);
        drawboxline(gameboxcolumn, 17, gameboxwidth, bottomframe(), attribute);
    } else {
        drawboxline(gameboxcolumn, 16, gameboxwidth, bottomframe(), attribute);
    }
}
