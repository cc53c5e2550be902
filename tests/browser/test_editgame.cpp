/*
 * Drives the main screen through an edit that gives a game a name whose high score file already
 * exists, then checks the message shown, the database, the saved file and the files on disk.
 */
#include <fstream>

#include "browserfixture.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

// End on a game whose new name belongs to another game's files: the
// database takes the new name, the files keep the old one.
TEST_F(browserscreen, EndWithAFailedRenameSaysSoAndKeepsTheFiles) {
    for (const char* dir : {"settings", "hi", "cfg", "roms"}) std::filesystem::create_directory(dir);
    std::ofstream("hi/pacman.hi") << "pacman";
    std::ofstream("hi/galaga.hi") << "galaga";
    addgame("pacman", "Pac-Man");
    // Six backspaces clear "pacman" before the new name is typed.
    platform::keyscript keys = {end};
    for (int k = 0; k < 6; ++k) keys.push_back(backspace);
    for (char c : std::string("galaga")) keys.push_back(c);
    for (int k = 0; k < 5; ++k) keys.push_back(enter);
    // The first wait gets the edit's keys. The second wait is the failure message, kept as
    // snapshot 1 and answered by x; Escape at the third ends browse().
    waitsnapshots::install(screen, {keys, {'x'}, {escape}});
    browse();
    ASSERT_GE(waitsnapshots::screens.size(), 2u);
    const std::string first = "Failed to rename config, high score and ROM files!";
    const std::string second = "Check free disk space and file attributes!";
    EXPECT_EQ(waitsnapshots::text(1, (80 - static_cast<int>(first.size())) / 2, 8, static_cast<int>(first.size())), first);
    EXPECT_EQ(waitsnapshots::text(1, (80 - static_cast<int>(second.size())) / 2, 10, static_cast<int>(second.size())), second);
    EXPECT_EQ(waitsnapshots::attr(1, 0, 0), colourschemes[0][5]);
    EXPECT_EQ(waitsnapshots::attr(1, 40, 8), colourschemes[0][6]);
    EXPECT_STREQ(gamedb.records[0].name, "galaga");
    EXPECT_NE(readbytes("kiralo.ini").find("galaga"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("hi/pacman.hi"));
    // The rename leaves the title as it was.
    EXPECT_EQ(listline(2), "Pac-Man");
}

}  // namespace
}  // namespace browsertests
