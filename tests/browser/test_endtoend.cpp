// The program on a real terminal: move, search, edit one option, leave.
#include <gtest/gtest.h>

#include <string>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

const std::string keyline = "RETURN - Run Game  ESC - Exit   INS - Add  TAB - Edit  DEL - Delete  F1 - Help";

// The games are already in title order, so their places in this list match the counter on the
// screen and the order in the saved file.
std::vector<gamedata::gameentry> smalldatabase() {
    return {{"asteroid", "Asteroids"}, {"galaga", "Galaga"}, {"xevious", "Xevious"}};
}

TEST(endtoend, OneOptionChangedInTheEditorIsTheOnlyChangeSaved) {
    tmuxsession s;
    std::vector<gamedata::gameentry> games = smalldatabase();
    // The database and the ROM files have to exist before the program starts, as it reads them
    // then.
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(games));
    gamedata::makeromfolder(s.folder() / "roms", games);
    s.start();
    ASSERT_TRUE(s.waitfor("Current Game Options (1/2)")) << s.screentext();
    ASSERT_TRUE(s.waitfor("0001/0003")) << s.screentext();

    s.press("Down");
    s.press("Down");
    // Waiting for the counter after the moves makes sure they have taken effect before the next
    // key is sent.
    ASSERT_TRUE(s.waitfor("0003/0003")) << s.screentext();
    s.press("Up");
    ASSERT_TRUE(s.waitfor("0002/0003")) << s.screentext();
    s.type("x");  // Xevious
    ASSERT_TRUE(s.waitfor("0003/0003")) << s.screentext();

    s.press("Tab");
    ASSERT_TRUE(s.waitfor("Editing - TAB/ESC to finish!")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Do you want visible scanlines?")) << s.screentext();
    s.press("Right");  // Scanlines: YES to NO
    s.press("Escape");
    // The key line shows that the first Escape has closed the editor, so the next one leaves the
    // program.
    ASSERT_TRUE(s.waitfor(keyline)) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);

    // Index 2 is Xevious, the game selected by the search.
    games[2].codes[0] = 'n';  // slot 0 comes first on the option line
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"), gamedata::inifile(games));
}

}  // namespace
