// Adding, editing and deleting games on a real terminal: after each the
// database file holds exactly the games the user now sees.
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

std::string expectedfile(const std::vector<gameentry>& games) { return gamedata::inifile(games, settings); }

TEST(gameediting, InsertEndAndDeleteEachSaveTheDatabase) {
    tmuxsession s;
    fs::path ini = s.folder() / "kiralo.ini";
    gameentry galaga{"galaga", "Galaga"};
    gameentry xevious{"xevious", "Xevious"};
    writebytes(ini, expectedfile({galaga, xevious}));
    s.start();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();

    s.press("IC");
    ASSERT_TRUE(s.waitfor("Add New Game")) << s.screentext();
    for (const char* field : {"pacman", "", "", "", "Pac-Man"}) {
        s.type(field);
        s.press("Enter");
    }
    gameentry pacman{"pacman", "Pac-Man"};
    EXPECT_EQ(waitforbytes(ini, expectedfile({galaga, pacman, xevious}), 5000),
              expectedfile({galaga, pacman, xevious}));

    // The new game is selected: edit its title.
    s.press("End");
    ASSERT_TRUE(s.waitfor("Edit Game")) << s.screentext();
    for (int field = 0; field < 4; ++field) s.press("Enter");
    s.type(" Plus");
    s.press("Enter");
    pacman.title = "Pac-Man Plus";
    EXPECT_EQ(waitforbytes(ini, expectedfile({galaga, pacman, xevious}), 5000),
              expectedfile({galaga, pacman, xevious}));
    ASSERT_TRUE(s.waitfor("Pac-Man Plus")) << s.screentext();

    // Galaga, above it, goes.
    s.press("Up");
    s.press("DC");
    ASSERT_TRUE(s.waitfor("Delete a Game")) << s.screentext();
    s.type("y");
    EXPECT_EQ(waitforbytes(ini, expectedfile({pacman, xevious}), 5000), expectedfile({pacman, xevious}));

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(ini), expectedfile({pacman, xevious}));
}

}  // namespace
