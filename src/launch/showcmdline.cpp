// The View box of a game's command line (F9): the classic emulator's line
// in the classic box; today's emulator's longer line, with its folders, in
// a taller box that also names the options left out, broken between its
// switches.
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/archivers.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"
#include "screen/box.h"
#include "screen/screen.h"
#include "screen/textrows.h"

namespace {

constexpr int boxcolumn = 1;
constexpr int boxwidth = 78;
constexpr int textcolumn = 3;
constexpr int rowlength = 74;

// Where a box's text goes: its first row and how many rows it has.
struct textarea {
    int first;
    int rows;
};

constexpr textarea classicarea = {9, 5};
constexpr textarea todaysarea = {6, 11};
constexpr textarea leftoutarea = {18, 2};

void drawcmdbox(u8 attribute) {
    drawbox(boxcolumn, 6, boxwidth, attribute, {topframe(), centred("CURRENT COMMAND LINE"), boxseparator()});
    for (int row = classicarea.first; row < classicarea.first + classicarea.rows; ++row)
        drawboxline(boxcolumn, static_cast<u8>(row), boxwidth, blankline(), attribute);
    drawbox(boxcolumn, 14, boxwidth, attribute, {centred("PRESS ANY KEY"), bottomframe()});
}

void drawtodaysbox(const std::string& title, u8 attribute) {
    drawbox(boxcolumn, 3, boxwidth, attribute, {topframe(), centred(title), boxseparator()});
    for (int row = todaysarea.first; row < todaysarea.first + todaysarea.rows; ++row)
        drawboxline(boxcolumn, static_cast<u8>(row), boxwidth, blankline(), attribute);
    drawbox(boxcolumn, 17, boxwidth, attribute,
            {boxseparator(), blankline(), blankline(), centred("PRESS ANY KEY"), bottomframe()});
}

// The rows in the area; when there are more rows than the area has, its
// last row ends with "...".
void drawrows(const std::vector<std::string>& rows, textarea area, u8 attribute) {
    for (int row = 0; row < area.rows && row < static_cast<int>(rows.size()); ++row) {
        std::string part = rows[static_cast<std::size_t>(row)];
        if (row == area.rows - 1 && rows.size() > static_cast<std::size_t>(area.rows))
            part = part.substr(0, rowlength - 3) + "...";
        puttext(textcolumn, static_cast<u8>(area.first + row), part, attribute);
    }
}

// The text in rows of 74, cut wherever a row is full.
void drawtext(const std::string& text, textarea area, u8 attribute) {
    drawrows(fitpieces({text}, rowlength, ""), area, attribute);
}

// An argument as it would be typed: one with a blank in it quoted.
std::string typed(const std::string& arg) { return arg.find(' ') == std::string::npos ? arg : "\"" + arg + "\""; }

// A switch starts with '-' (a negative number is a value).
bool isswitch(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

// The line as it would be typed, in pieces that a row never breaks: the
// program's lower-case name with the game's name, then each switch with
// the values that follow it.
std::vector<std::string> linepieces(const emulatorwords& words) {
    std::vector<std::string> pieces = {platform::folded(words[0])};
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (k > 1 && isswitch(words[k])) pieces.push_back(typed(words[k]));
        else pieces.back() += " " + typed(words[k]);
    }
    return pieces;
}

std::string leftouttext(const std::vector<std::string>& labels) {
    if (labels.empty()) return "Every option has a switch of its own today.";
    std::string text = "No switch today, left out:";
    for (std::size_t k = 0; k < labels.size(); ++k) text += (k ? ", " : " ") + labels[k];
    return text;
}

void showtodays(int i, const emulatorinfo& info) {
    todaysfolders folders;
    folders.main = platform::currentdir();
    // Each run makes a working folder of its own with a new name.
    if (archivekind(optionsof(i)[3]) != 'n') folders.workparent = folders.main + "/" + runfolderprefix + "XXXXXX";
    u8 attribute = schemeattr(1);
    drawtodaysbox("CURRENT COMMAND LINE (emulator version " + info.version + ")", attribute);
    drawrows(fitpieces(linepieces(buildtodayscmdline(i, info, folders)), rowlength, " "), todaysarea, attribute);
    drawtext(leftouttext(todaysleftout(i, info)), leftoutarea, attribute);
    platform::waitkey();
}

}  // namespace

void showcmdline(int i) {
    std::string path = findemulator(fieldtext(gamedb.records[i].exe).c_str());
    if (!path.empty()) {
        const emulatorinfo& info = knowemulator(path);
        if (info.current) return showtodays(i, info);
    }
    emulatorwords words = buildcmdline(i);
    std::string line = platform::folded(words[0]);
    for (std::size_t k = 1; k < words.size(); ++k) line += " " + words[k];
    u8 attribute = schemeattr(1);
    drawcmdbox(attribute);
    drawtext(line, classicarea, attribute);
    platform::waitkey();
}
