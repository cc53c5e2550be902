// Finding games on a real terminal: the find line narrows the list as each
// key is typed, keeps it through an added game, and the view chosen comes
// back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;
using gamedata::gameentry;

// Rescanning off, so every game is available without a roms folder.
constexpr const char* settings = "0y0n01";

const std::vector<gameentry> games = {
    {"galaga", "Galaga"}, {"pacman", "Pac-Man"}, {"puckman", "Puck Man"}, {"xevious", "Xevious"}};

bool showsline(tmuxsession& s, const std::string& text) {
    for (const std::string& row : s.screen())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

TEST(findgames, TypingNarrowsReturnKeepsAndEscapeClears) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(games, settings));
    s.start();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();

    s.type("/");
    s.type("MAN");
    ASSERT_TRUE(s.waitfor("0001/0002 of 4")) << s.screentext();
    EXPECT_TRUE(showsline(s, "Pac-Man"));
    EXPECT_TRUE(showsline(s, "Puck Man"));
    EXPECT_FALSE(showsline(s, "Xevious"));
    EXPECT_TRUE(showsline(s, "/MAN"));

    // Return keeps the narrowing; the list's keys work on what it shows.
    s.press("Enter");
    s.press("Down");
    ASSERT_TRUE(s.waitfor("0002/0002 of 4")) << s.screentext();

    // A game added while narrowed: found by the words, selected.
    s.press("IC");
    ASSERT_TRUE(s.waitfor("Add New Game")) << s.screentext();
    for (const char* field : {"mspacman", "", "", "", "Ms. Pac-Man"}) {
        s.type(field);
        s.press("Enter");
    }
    ASSERT_TRUE(s.waitfor("Ms. Pac-Man")) << s.screentext();
    EXPECT_TRUE(s.waitfor("0001/0003 of 5")) << s.screentext();
    EXPECT_FALSE(showsline(s, "Galaga"));

    // "/" edits the same words; Escape in the field shows every game again.
    s.type("/");
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("0002/0005")) << s.screentext();  // still on Ms. Pac-Man
    EXPECT_TRUE(showsline(s, "Galaga"));
    EXPECT_FALSE(showsline(s, "/MAN"));

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST(findgames, TheViewComesBackAtTheNextStart) {
    tmuxsession s;
    std::vector<gameentry> withclone = games;
    withclone[1].base = "puckman";
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(withclone, settings));
    writebytes(s.folder() / "kiralo.cfg", "view_clones=parents\n");
    s.start();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    EXPECT_TRUE(s.waitfor("3 of 4 games shown")) << s.screentext();
    EXPECT_FALSE(showsline(s, "Pac-Man"));
    EXPECT_TRUE(showsline(s, "0001/0003 of 4"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.cfg"), "view_clones=parents\nlastgame=galaga\nlastrow=2\n");
}

}  // namespace
