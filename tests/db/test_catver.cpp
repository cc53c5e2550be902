// catver.ini and nplayers.ini read into the sets' facts: only their own
// section, every kind of line a user's copy may hold, damage passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/catver.h"

namespace {

using namespace std::string_literals;

// One set expected after a merge. value is compared with nplayers or with genre, depending on the
// case's players flag.
struct listed {
    std::string name, value;
    bool mature = false;
};

struct listcase {
    const char* what;
    bool players;            // nplayers.ini, else catver.ini
    // A std::string and not a char pointer, since some texts hold NUL bytes that would cut a C
    // string short.
    std::string text;
    std::vector<listed> sets;  // every set the table holds after the merge
};

// In the damaged case a header without its closing bracket still ends the section: half and
// bracket are dropped until [Category] opens again, and only dkong with its 990 letters is kept.
// The s suffix on pieces with \0 matters, as a plain literal would end at that byte.
const std::vector<listcase> listcases = {
    {"plain", false, "[Category]\npacman=Maze / Collect\n1942=Shooter / Flying Vertical\n",
     {{"pacman", "Maze / Collect"}, {"1942", "Shooter / Flying Vertical"}}},
    {"mature", false, "[Category]\nxx=Shooter / Flying * Mature *\nyy=Quiz * Mature *  \n",
     {{"xx", "Shooter / Flying", true}, {"yy", "Quiz", true}}},
    {"other sections around", false,
     ";; CatVer 0.251 ;;\n\n[FOLDER_SETTINGS]\nRootFolderIcon mame\n[VerAdded]\npacman=0.37b10\n"
     "[Category]\npacman=Maze\n[VerAdded]\nqix=0.36\n",
     {{"pacman", "Maze"}}},
    {"BOM, CRLF, comments, blanks", false,
     "\xEF\xBB\xBF[Category]\r\n; a comment\r\n\r\n  galaga = Shooter / Flying Vertical  \r\n\t\r\nqix=Puzzle",
     {{"galaga", "Shooter / Flying Vertical"}, {"qix", "Puzzle"}}},
    {"damaged lines", false,
     "[Category]\nno equals sign\n=Maze\npac man=Maze\nempty=\n\x01x=Maze\n"s + "nul=Ma\0ze\n"s + "big=" +
         std::string(1 << 20, 'a') + "\n[Category\nhalf=Maze\n[]\n[\nbracket=Maze\n[Category]\ndkong=" +
         std::string(990, 'p') + "\n",
     {{"dkong", std::string(990, 'p')}}},
    {"none", false, "pacman=Maze\n[NPlayers]\npacman=2P alt\n", {}},
    {"players", true, "[Category]\npacman=Maze\n[NPlayers]\r\npacman=2P alt\r\n10yard=2P sim\r\n;x=1P\r\n",
     {{"pacman", "2P alt"}, {"10yard", "2P sim"}}},
    {"players, damaged", true, "[NPlayers]\n\0\n=1P\n"s + std::string(5000, '=') + "\nok=1P\n", {{"ok", "1P"}}},
};

// Each case gets a fresh table, so the returned count and the table size must both equal the
// number of listed sets; a line passed over counts in neither.
TEST(catver, EachListReadIntoTheTable) {
    for (const listcase& c : listcases) {
        factstable table;
        std::size_t named = c.players ? mergeplayers(table, c.text) : mergecategories(table, c.text);
        EXPECT_EQ(named, c.sets.size()) << c.what;
        EXPECT_EQ(table.size(), c.sets.size()) << c.what;
        for (const listed& set : c.sets) {
            const setfacts* held = table.find(set.name);
            // ASSERT and not EXPECT, because the lines below read through held.
            ASSERT_NE(held, nullptr) << c.what << ": " << set.name;
            EXPECT_EQ(c.players ? held->nplayers : held->genre, set.value) << c.what << ": " << set.name;
            EXPECT_EQ(held->mature, set.mature) << c.what << ": " << set.name;
            // Each reader fills its own field and must leave the other list's field empty.
            EXPECT_EQ(c.players ? held->genre : held->nplayers, "") << c.what << ": " << set.name;
        }
    }
}

// The categories line replaces the old genre and, having no mature mark, also clears the flag. The
// count of 2 takes in both the known pacman and the new qix.
TEST(catver, AKnownSetKeepsItsOtherFactsAndANewOneHasOnlyItsName) {
    factstable table;
    setfacts pacman;
    pacman.name = "pacman";
    pacman.description = "Pac-Man (Midway)";
    pacman.players = 2;
    pacman.genre = "Old";
    pacman.mature = true;
    table.add(pacman);
    EXPECT_EQ(mergecategories(table, "[Category]\npacman=Maze / Collect\nqix=Puzzle * Mature *\n"), 2u);
    EXPECT_EQ(mergeplayers(table, "[NPlayers]\npacman=2P alt\n"), 1u);

    // A copy of the original with just three fields changed, so the whole comparison also catches
    // a lost description or player count.
    setfacts expected = pacman;
    expected.genre = "Maze / Collect";
    expected.mature = false;
    expected.nplayers = "2P alt";
    EXPECT_TRUE(*table.find("pacman") == expected);
    setfacts qix;
    qix.name = "qix";
    qix.genre = "Puzzle";
    qix.mature = true;
    EXPECT_TRUE(*table.find("qix") == qix);
}

}  // namespace
