// Renaming a game whose stored high score cannot be unpacked (an encrypted
// entry): that entry keeps the old name and its bytes, the screen says so,
// and the store that could be read follows the new name.
#include <cstdlib>
#include <filesystem>

#include "browserfixture.h"

namespace browsertests {
namespace {

namespace fs = std::filesystem;
using namespace platform::key;
using enum platform::scan;

TEST_F(browserscreen, ARenameLeavesAStoredEntryItCannotUnpack) {
    for (const char* dir : {"settings", "hi", "cfg", "roms", "_z", "_l"}) fs::create_directory(dir);
    writebytes("_z/pacman.hi", "secret scores");
    writebytes("_z/pacman.cfg", "config");
    ASSERT_EQ(std::system("cd _z && zip -q -P secret ../hi/hi.zip pacman.hi && zip -q ../cfg/cfg.zip pacman.cfg"), 0);
    fs::remove_all("_z");
    std::string stored = readbytes("hi/hi.zip");
    int pacman = addgame("pacman", "Pac-Man");
    gamedb.options[pacman][3] = 'y';
    platform::keyscript rename = {end};
    for (int k = 0; k < 6; ++k) rename.push_back(backspace);
    for (char c : std::string("puckman")) rename.push_back(c);
    for (int k = 0; k < 5; ++k) rename.push_back(enter);
    waitsnapshots::install(screen, {rename, {'x'}, {escape}});
    browse();
    ASSERT_GE(waitsnapshots::screens.size(), 2u);
    EXPECT_NE(waitsnapshots::text(1, 0, 8, 80).find("The stored entries of 'pacman' in hi\\hi.zip keep their name!"),
              std::string::npos);
    EXPECT_STREQ(gamedb.records[0].name, "puckman");
    EXPECT_EQ(readbytes("hi/hi.zip"), stored);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("hi/puckman.hi"));
    ASSERT_EQ(std::system("cd _l && unzip -q ../cfg/cfg.zip"), 0);
    EXPECT_EQ(readbytes("_l/puckman.cfg"), "config");
    EXPECT_FALSE(fs::exists("_l/pacman.cfg"));
}

}  // namespace
}  // namespace browsertests
