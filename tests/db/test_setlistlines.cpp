// The lines of the emulator's list that are passed over before the parser:
// only whole tags of the kinds no fact is read from, and a set's <rom>
// lines after its first.
#include <gtest/gtest.h>

#include <string>

#include "db/setlistlines.h"

namespace {

// Sends a list through setlistlines in pieces and compares what comes out with the lines that
// should be left. The text goes in through take, which hands on what is already decided, and rest
// gives what was still held back at the end. The input mixes lines that may go with lookalikes
// that must stay.
const std::string list =
    "<?xml version=\"1.0\"?>\n"
    "<mame build=\"0.251\">\n"
    "\t<machine name=\"pacman\" cloneof=\"puckman\">\n"
    "\t\t<description>Pac-Man &lt;Midway&gt;</description>\n"
    "\t\t<rom name=\"pacman.6e\" size=\"4096\"/>\n"
    "\t\t<rom name=\"pacman.6f\" size=\"4096\"/>\n"
    "\t\t<device_ref name=\"z80\"/>\n"
    "\t\t<chip type=\"cpu\" name=\"Z80\"/>\n"
    "\t\t<dipswitch name=\"Coinage\" mask=\"3\">\n"
    "\t\t\t<dipvalue name=\"Free Play\" value=\"0\"/>\n"
    "\t\t\t<dipvalue name=\"a\" value=\"1\">\n"
    "\t\t\t\t<condition tag=\"DSW\" mask=\"1\" relation=\"eq\" value=\"1\"/>\n"
    "\t\t\t</dipvalue>\n"
    "\t\t</dipswitch>\n"
    "\t\t<chip type=\"cpu\"\n"
    "\t\t      name=\"split over two lines\"/>\n"
    "\t\t<chip name=\"x\"/><rom name=\"two tags on a line\"/>\n"
    "\t\t<chip name=\"unclosed quote/>\n"
    "\t\t<driver status=\"good\"/>\n"
    "\t</machine>\n"
    "\t<machine name=\"puckman\">\n"
    "\t\t<rom name=\"pm1.6e\"/>\n"
    "\t</machine>\n"
    "</mame>\n";

// Nine of the 24 lines are gone: the second rom of pacman, the device_ref, the whole chip line and
// the six lines of the dipswitch. A tag split over two lines, two tags on one line and an unclosed
// quote stay, though they begin like a line that goes. The rom of puckman stays because the count
// of roms starts again with each machine.
const std::string expected =
    "<?xml version=\"1.0\"?>\n"
    "<mame build=\"0.251\">\n"
    "\t<machine name=\"pacman\" cloneof=\"puckman\">\n"
    "\t\t<description>Pac-Man &lt;Midway&gt;</description>\n"
    "\t\t<rom name=\"pacman.6e\" size=\"4096\"/>\n"
    "\t\t<chip type=\"cpu\"\n"
    "\t\t      name=\"split over two lines\"/>\n"
    "\t\t<chip name=\"x\"/><rom name=\"two tags on a line\"/>\n"
    "\t\t<chip name=\"unclosed quote/>\n"
    "\t\t<driver status=\"good\"/>\n"
    "\t</machine>\n"
    "\t<machine name=\"puckman\">\n"
    "\t\t<rom name=\"pm1.6e\"/>\n"
    "\t</machine>\n"
    "</mame>\n";

// rest has to be called after the last take, or a final line without a line end would be missing
// from the result.
std::string through(std::size_t piece, const std::string& text) {
    setlistlines lines;
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += piece) out += lines.take(std::string_view(text).substr(at, piece));
    out += lines.rest();
    return out;
}

// In pieces of one byte no line is ever seen whole in a single call, and the result must still be
// the same.
TEST(setlistlines, OnlyWholeTagsOfUnreadKindsGoInPiecesOfAnySize) {
    for (std::size_t piece : {1u, 2u, 7u, 64u, 4096u}) EXPECT_EQ(through(piece, list), expected) << piece;
}

TEST(setlistlines, AListCutShortOrWithoutLinesIsHandedOnAsItCame) {
    // The 10 takes in exactly "<dipvalue " with its space, so the text ends inside a tag that
    // would have been dropped had its line been whole.
    std::string cut = list.substr(0, list.find("<dipvalue name=\"Free") + 10);
    std::string out = through(5, cut);
    EXPECT_EQ(out.substr(out.size() - 10), "<dipvalue ");  // the cut line is handed on at the end
    std::string oneline(20000, 'x');
    EXPECT_EQ(through(3000, oneline), oneline);  // a long line is not held back whole
    setlistlines lines;
    // One call gives back all 20000 bytes although no line end has come, so nothing is left
    // waiting for rest.
    EXPECT_EQ(lines.take(oneline).size(), oneline.size());
}

}  // namespace
