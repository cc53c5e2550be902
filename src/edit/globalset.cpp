/*
 * Copies chosen option settings of one game into the records of the whole database. The two option
 * pages are asked in turn, and each Y or N goes into one array that both pages share. That array
 * is indexed by position in the questions table, so one index links a line on the screen to the
 * slots behind it. Copying starts only after both pages are answered and the final question is
 * confirmed, so leaving earlier changes no game's options.
 */
#include <array>

#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "main/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t boxcolumn = 2, boxrow = 5;
constexpr int boxwidth = 36;
constexpr std::uint8_t markcolumn = 43;
constexpr int noslot = -1;

// One line of the option pages and the slots it stands for.
struct question {
    std::uint8_t page;
    std::uint8_t row;
    // A line with one slot fills the second place with noslot, which copychosen() skips; Beam Size
    // uses both, so one answer copies slots 20 and 21.
    int slots[2];
};

// In the order asked. The availability flag (slot 16) has no line.
constexpr std::array<question, 23> questions = {{
    {1, 5, {0, noslot}},    // Scanlines
    {1, 6, {4, noslot}},    // Video
    {1, 7, {9, noslot}},    // Vesa Size
    {1, 8, {15, noslot}},   // Col.Depth
    {1, 9, {11, noslot}},   // Stretch
    {1, 11, {7, noslot}},   // Joystick
    {1, 12, {8, noslot}},   // Mouse
    {1, 14, {1, noslot}},   // Frameskip
    {1, 16, {3, noslot}},   // Compress
    {1, 18, {14, noslot}},  // Samp.Rate
    {1, 19, {22, noslot}},  // Stereo
    {1, 20, {10, noslot}},  // 3812 OPL
    {1, 21, {2, noslot}},   // Soundcard
    {2, 5, {17, noslot}},   // No Rotate
    {2, 6, {12, noslot}},   // Rot/Flip
    {2, 7, {6, noslot}},    // Vsync
    {2, 8, {23, noslot}},   // Triplebuf
    {2, 9, {5, noslot}},    // VgaFreq
    {2, 11, {13, noslot}},  // AntiAlias
    {2, 12, {24, noslot}},  // Transluc.
    {2, 13, {18, noslot}},  // Flicker
    {2, 14, {20, 21}},      // Beam Size
    {2, 16, {19, noslot}},  // Extra Opt
}};

using answers = std::array<bool, questions.size()>;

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
    // The page's marks are all drawn before the first key is read; each answer then overwrites its
    // own.
    for (const question& q : questions)
        if (q.page == page) putcell(markcolumn, q.row, '?', marker);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (questions[i].page != page) continue;
        for (;;) {
            keypress key = getkey();
            // Extended keys are dropped before the code is compared, so none of them can pass for
            // a letter or Escape.
            if (key.extended) continue;
            if (key.code == 27) return false;
            if (key.code != 'Y' && key.code != 'y' && key.code != 'N' && key.code != 'n') continue;
            chosen[i] = key.code == 'Y' || key.code == 'y';
            putcell(markcolumn, questions[i].row, chosen[i] ? 'Y' : 'N', schemeattr(4));
            break;
        }
    }
    return true;
}

void copychosen(int index, const answers& chosen) {
    gameoptions source = optionsof(index);
    // The loop also reaches the source game, which gets its own values back.
    for (int block = 0; block < gamedb.count; ++block)
        for (std::size_t i = 0; i < questions.size(); ++i)
            if (chosen[i])
                for (int slot : questions[i].slots)
                    if (slot != noslot) gamedb.options[block][slot] = source[slot];
}

}  // namespace

int globalset(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return 0;
    // Starts with every answer false, so a slot is copied only after an explicit Y.
    answers chosen{};
    u8 colour = schemeattr(5);
    drawintroduction(colour);
    if (optionpage != 1) showpage(1, index);
    if (!askpage(1, chosen)) return 0;
    // Rows 5 to 21 span the questions of page 1. Page 2 ends at row 16, so marks further down
    // would otherwise stay.
    for (std::uint8_t row = 5; row <= 21; ++row) putcell(markcolumn, row, ' ', schemeattr(2));
    showpage(2, index);
    if (!askpage(2, chosen)) return 0;
    drawbox(boxcolumn, boxrow + 7, boxwidth, colour,
            {centred("THIS WILL AFFECT ALL"), centred("ENTRIES IN THE DATABASE!", 1), blankline(),
             centred("ARE YOU ABSOLUTELY SURE? (Y/N)")});
    if (!askyesno()) return 0;
    // Row 15 is the fourth line of the box begun at row 12, so this replaces the question just
    // answered.
    drawboxline(boxcolumn, boxrow + 10, boxwidth, centred("WORKING.....PLEASE WAIT!"), colour);
    copychosen(index, chosen);
    setoptionpage(1);
    return 1;
}
