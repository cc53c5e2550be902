// The box after a completed auto-add: what was added and what was left
// out, or that nothing was found and where the ROM sets were looked for.
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "db/gamedb.h"
#include "platform/system/files.h"
#include "platform/terminal/keyboard.h"

namespace {

constexpr std::size_t labelcells = 34;  // the colons line up after the longest label
constexpr std::size_t countcells = 8;

struct countline {
    const char* label;
    int walkcounts::*count;
};

const countline leftoutlines[] = {
    {"mechanical sets", &walkcounts::mechanical},
    {"BIOS sets and devices", &walkcounts::biosordevice},
    {"sets that do not work", &walkcounts::notworking},
    {"names too long", &walkcounts::longname},
    {"already in the database", &walkcounts::indatabase},
};

// "  label   :   count", the label indented by its depth.
std::string counted(int indent, const char* label, int count) {
    std::string text = std::string(indent, ' ') + label;
    text.resize(labelcells, ' ');
    std::string number = std::to_string(count);
    text += ':';
    text += std::string(countcells - number.size(), ' ') + number;
    return text;
}

constexpr std::size_t innercells = autoaddbox::width - 2;

// A folder the ROM sets were looked for in, and whether it is there; a
// name too long for the box ends in "...".
std::string folderline(const std::string& folder) {
    std::string mark = platform::isdirectory(folder) ? "" : "  (not there)";
    std::string text = "    " + folder;
    if (text.size() + mark.size() > innercells) text = text.substr(0, innercells - mark.size() - 3) + "...";
    return text + mark;
}

std::vector<std::string> summarytexts(const walkcounts& counts) {
    std::vector<std::string> texts;
    if (counts.added > 0) {
        texts.push_back(counted(2, "Games added", counts.added));
        texts.push_back(counted(4, "of them clones", counts.clones));
    } else if (counts.checkedroms) {
        texts.push_back("  No new games were found!");
        texts.push_back("  ROM sets were looked for in:");
        texts.push_back(folderline("roms"));
        if (!isunset(gamedb.feoptions.altromdir)) texts.push_back(folderline(gamedb.feoptions.altromdir));
    } else {
        texts.push_back("  No new games were found in the emulator's list!");
    }
    texts.emplace_back();
    texts.push_back("  Left out:");
    for (const countline& line : leftoutlines) texts.push_back(counted(4, line.label, counts.*line.count));
    if (counts.checkedroms) texts.push_back(counted(4, "ROM sets missing", counts.romsmissing));
    return texts;
}

}  // namespace

void showaddsummary(const walkcounts& counts) {
    std::vector<std::string> texts = summarytexts(counts);
    u8 attribute = schemeattr(5);
    // Frame, title, separator, blank above; blank, notice, frame below.
    int rows = static_cast<int>(texts.size()) + 7;
    u8 row = static_cast<u8>((25 - rows) / 2);
    drawbox(autoaddbox::column, row, autoaddbox::width, attribute,
            {topframe(), centred("Auto-Add!"), boxseparator(), blankline()});
    row = static_cast<u8>(row + 4);
    for (const std::string& text : texts) autoaddbox::drawrow(row++, leftaligned(text), attribute);
    drawbox(autoaddbox::column, row, autoaddbox::width, attribute,
            {blankline(), centred("PRESS ANY KEY TO CONTINUE"), bottomframe()});
    platform::waitkey();
}
