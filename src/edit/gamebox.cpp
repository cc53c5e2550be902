/*
 * Draws the frame, title and row labels that the game dialogs share, and cuts a long value to the
 * cells the box has for it.
 */
#include "edit/gamebox.h"

#include <cstring>
#include <string>

#include "edit/dialogbox.h"

void drawboxvalue(std::uint8_t row, const char* text, std::uint8_t attribute) {
    // A text of 39 characters or more fills columns 27 to 65 and loses the rest.
    std::string shown(text, strnlen(text, widevaluecells));
    drawfieldtext(gamevaluecolumn, row, shown.c_str(), attribute);
}

void drawgamebox(std::string_view title, std::uint8_t attribute, bool question) {
    drawbox(gameboxcolumn, 6, gameboxwidth, attribute,
            {topframe(), centred(title), boxseparator(), blankline(), leftaligned(" Game Name  :"),
             leftaligned(" Base Game  :"), leftaligned(" Sample File:"),
             leftaligned(" EXE File   :"), leftaligned(" Game Title :"), blankline()});
    // The ten lines above fill rows 6 to 15, so the frame closes on row 16, or on 17 below the
    // question.
    if (question) {
        drawboxline(gameboxcolumn, 16, gameboxwidth, centred("ARE YOU SURE? (Y/N)"), attribute);
        drawboxline(gameboxcolumn, 17, gameboxwidth, bottomframe(), attribute);
    } else {
        drawboxline(gameboxcolumn, 16, gameboxwidth, bottomframe(), attribute);
    }
}
