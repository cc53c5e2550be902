// Finding games on a real terminal: the find line narrows the list as each
// key is typed, keeps it through an added game, and the view chosen comes
// back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/factsfile.h"
#include "db/setfacts.h"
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

namespace {

// What kiralo.sets says of today's sets counts from the first screen on: a
// clone whose own archive is missing is available by its parent's.
TEST(findgames, TheStartKnowsTheSetsFromKiraloSets) {
    tmuxsession s;
    // Rescanning EXTRA: availability is looked at as the file is read.
    writebytes(s.folder() / "kiralo.ini",
               gamedata::inifile({{"pacman", "Pac-Man"}, {"puckman", "Puck Man"}, {"xevious", "Xevious"}}, "0y0n21"));
    fs::create_directories(s.folder() / "roms");
    writebytes(s.folder() / "roms" / "puckman.zip", "");
    factstable sets;
    for (auto [name, parent] : {std::pair{"pacman", "puckman"}, std::pair{"puckman", ""}, std::pair{"xevious", ""}}) {
        setfacts set;
        set.name = name;
        set.cloneof = parent;
        set.year = "1980";
        set.manufacturer = "Namco";
        set.driver = setstatus::good;
        sets.add(set);
    }
    factsorigin origin;
    origin.todays = true;
    writebytes(s.folder() / "kiralo.sets", factstext(sets, origin));
    s.start();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    EXPECT_TRUE(s.waitfor("1980, Namco, working")) << s.screentext();  // the selected set's facts
    std::string settled = s.settledscreen();
    int pacman = 2, xevious = 4;
    int column = static_cast<int>(s.screen()[pacman].find("Pac-Man"));
    // Pac-Man (bar on it) and Puck Man are there; Xevious, without an archive, is not.
    int unavailable = s.style(static_cast<int>(s.screen()[xevious].find("Xevious")), xevious).fg;
    EXPECT_NE(s.style(column, 3).fg, unavailable) << settled;
    // The bar moved off Pac-Man: its line has the colour of an available game.
    s.press("Down");
    ASSERT_TRUE(s.waitfor("0002/0003")) << s.screentext();
    settled = s.settledscreen();
    EXPECT_NE(s.style(column, pacman).fg, unavailable) << settled;
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.sets"), factstext(sets, origin));  // the start rewrote nothing
}

}  // namespace
