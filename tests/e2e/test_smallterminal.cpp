// The program in terminals smaller than 80x25 (tmux): at 80x24 everything
// stays whole, one row left out; below that a notice, and Escape leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

// These tests run the real program in a tmux session with fewer than 25 rows and judge it by the
// screen text, cell colours, exit status and files left in the session's folder. Each one sets the
// size and writes kiralo.ini before starting, then waits for known text before reading rows, since
// a snapshot taken too early could catch a half-drawn screen. They cover both sides of the limit:
// a full layout at 24 rows, and at 20 rows a halted start that ends with Escape or goes on after a
// resize.
bool has(const std::string& row, const char* text) { return row.find(text) != std::string::npos; }

TEST(smallterminal, At24RowsTheTitleBarGoesToTheWindowTitleAndTheRestMovesUp) {
    tmuxsession s;
    s.startsize(80, 24);
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(gamedata::generategames(3, 1)));
    s.start();
    ASSERT_TRUE(s.waitfor("0001/0003")) << s.screentext();
    ASSERT_TRUE(s.waitfor("F1 - Help")) << s.screentext();
    // Both waits come first because this copy does not follow the screen. It has to be taken again
    // after each key that changes the picture.
    std::vector<std::string> rows = s.screen();
    EXPECT_EQ(rows[0].rfind("┌──", 0), 0u) << s.screentext();   // the list frame, row 1 of the screen
    EXPECT_TRUE(has(rows[2], "Current Game Options (1/2)") || has(rows[1], "Current Game Options (1/2)"));
    EXPECT_TRUE(has(rows[22], "0001/0003")) << s.screentext();
    EXPECT_TRUE(has(rows[23], "RETURN - Run Game")) << s.screentext();
    // The version macro is joined to its neighbours as adjacent string literals, so it must stay a
    // literal itself.
    EXPECT_EQ(s.pane("#{pane_title}"), "KIRALO v" KIRALO_VERSION " - an arcade emulator front-end");

    // A dialog stands whole, and goes again.
    s.press("IC");
    ASSERT_TRUE(s.waitfor("Add New Game")) << s.screentext();
    rows = s.screen();
    int title = -1;
    for (int r = 0; r < 24; ++r)
        if (has(rows[r], "Add New Game")) title = r;
    // Rules out -1 (not found) and 0 together, so that title - 1 below is a valid row.
    ASSERT_GT(title, 0);
    EXPECT_TRUE(has(rows[title - 1], "┌───")) << s.screentext();
    s.press("Escape");
    ASSERT_TRUE(s.waitgone("Add New Game")) << s.screentext();

    // The help box with both its frames, every page, and back.
    s.press("F1");
    ASSERT_TRUE(s.waitfor("INSERT - Add a game")) << s.screentext();
    rows = s.screen();
    EXPECT_TRUE(has(rows[0], "┌──────")) << s.screentext();
    EXPECT_TRUE(has(rows[1], "KIRALO version " KIRALO_VERSION)) << s.screentext();
    EXPECT_TRUE(has(rows[22], "PRESS ANY KEY")) << s.screentext();
    EXPECT_TRUE(has(rows[23], "└──────")) << s.screentext();
    // The first two Spaces turn to the second and third pages, and the third closes the box.
    s.press("Space");
    ASSERT_TRUE(s.waitfor("F10    - Update INI File")) << s.screentext();
    EXPECT_TRUE(has(s.screen()[23], "└──────")) << s.screentext();
    s.press("Space");
    ASSERT_TRUE(s.waitfor("CTL/END- Last game shown")) << s.screentext();
    EXPECT_TRUE(has(s.screen()[23], "└──────")) << s.screentext();
    s.press("Space");
    ASSERT_TRUE(s.waitgone("PRESS ANY KEY")) << s.screentext();
    rows = s.screen();
    EXPECT_EQ(rows[0].rfind("┌──", 0), 0u) << s.screentext();
    EXPECT_TRUE(has(rows[23], "RETURN - Run Game")) << s.screentext();

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

TEST(smallterminal, Below24RowsEscapeLeavesBeforeAnythingIsWritten) {
    tmuxsession s;
    s.startsize(80, 20);
    // Kept in a variable so the file can be compared byte for byte at the end.
    std::string database = gamedata::inifile(gamedata::generategames(3, 1));
    writebytes(s.folder() / "kiralo.ini", database);
    s.start();
    ASSERT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    EXPECT_TRUE(s.waitfor("(this one is 80x20)")) << s.screentext();
    EXPECT_TRUE(s.waitfor("press Escape to leave")) << s.screentext();
    // Other keys are thrown away.
    s.type("q");
    // F10 is the key the help lists for updating the INI file, so a key that got through could
    // show up as a changed database.
    s.press("F10");
    s.press("Enter");
    // An empty result after 300 ms means the program is still running.
    EXPECT_FALSE(s.waitforexit(300).has_value());
    s.press("Escape");
    // Leaving from the notice gives status 1, where Escape from the full screen gives 0.
    EXPECT_EQ(s.waitforexit(), 1);
    EXPECT_TRUE(s.waitfor("the terminal is smaller than 80x24")) << s.screentext();
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    // Not even the start-up backup was made.
    EXPECT_FALSE(fs::exists(s.folder() / "kirini.bak"));
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"), database);
}

TEST(smallterminal, AWindowMadeLargeEnoughGoesOnWithTheStart) {
    tmuxsession s;
    s.startsize(80, 20);
    writebytes(s.folder() / "kiralo.ini", "");
    s.start();
    ASSERT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    // Checked while the notice still stands; the same file must exist once the list is up, which
    // places the backup after the size check.
    EXPECT_FALSE(fs::exists(s.folder() / "kirini.bak"));
    s.resize(80, 24);
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    EXPECT_TRUE(fs::exists(s.folder() / "kirini.bak"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// The ROM folder is listed as the program starts; a set added while the
// user makes the terminal bigger counts all the same.
TEST(smallterminal, ASetAddedWhileTheTerminalGrowsIsFoundAvailable) {
    tmuxsession s;
    s.startsize(80, 20);
    writebytes(s.folder() / "kiralo.ini",
               gamedata::inifile({{"aaa", "Alpha"}, {"bbb", "Bravo"}, {"ccc", "Charlie"}, {"ddd", "Delta"}}));
    fs::create_directory(s.folder() / "roms");
    // Only aaa and bbb exist at the start; ddd is never written and serves as the missing set to
    // compare with.
    for (const char* present : {"aaa", "bbb"}) writebytes(s.folder() / "roms" / (std::string(present) + ".zip"), "");
    s.start();
    ASSERT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    // Let the listing begun at the start finish before the set arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writebytes(s.folder() / "roms" / "ccc.zip", "");
    s.resize(80, 24);
    ASSERT_TRUE(s.waitfor("0001/0004")) << s.screentext();
    std::vector<std::string> rows = s.screen();
    auto rowof = [&](const char* title) {
        // Searches the copy in rows, not the live screen, and gives -1 when the title is absent.
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (has(rows[r], title)) return static_cast<int>(r);
        return -1;
    };
    int bravo = rowof("Bravo"), charlie = rowof("Charlie"), delta = rowof("Delta");
    ASSERT_GE(bravo, 0);
    // Must hold before rows[charlie] is indexed below.
    ASSERT_GE(charlie, 0);
    ASSERT_GE(delta, 0);
    int column = static_cast<int>(rows[charlie].find("Charlie"));
    // Charlie looks like Bravo (available), not like Delta (missing).
    EXPECT_EQ(s.style(column, charlie).fg, s.style(column, bravo).fg) << s.colouredscreen();
    // Without this second comparison the test would also pass if available and missing games were
    // drawn alike.
    EXPECT_NE(s.style(column, charlie).fg, s.style(column, delta).fg) << s.colouredscreen();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace
