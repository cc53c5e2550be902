// * and the favourite's marker: column 1 of its list line in every colour
// scheme, recoloured with the bar; kiralo.own written, kiralo.ini never.
#include "browserfixture.h"

#include "db/inifile.h"
#include "db/owngames.h"
#include "launch/emulator.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

// The first line of kiralo.own. The tests expect this string plus one line per game, so a file
// without games is exactly this string and nothing more.
const std::string remark = "# KIRALO's own games: set name, * favourite or -, plays, seconds played, last end or -\n";

class favourites : public browserscreen {
protected:
    void SetUp() override {
        browserscreen::SetUp();
        // No emulator of today: nothing to share with.
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    }
    void TearDown() override {
        // Replaces the stub from SetUp before the base class tears down, so that it does not
        // outlive its test.
        askemulatorswith({});
        browserscreen::TearDown();
    }
};

class markerscheme : public favourites, public ::testing::WithParamInterface<int> {};

// The games stand on rows 2, 3 and 4 in the order they were added. The first run has the bar on
// row 2; the second moves it to row 3, so both marked games are seen with and without the bar.
TEST_P(markerscheme, ShowsOnTheLineOnTheBarAndOnAnUnavailableGame) {
    const int scheme = GetParam();
    gamedb.feoptions.colourscheme = static_cast<unsigned char>(scheme);
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga", false);
    addgame("xevious", "Xevious");
    owngames.setfavourite("asteroid", true);
    owngames.setfavourite("galaga", true);
    browsewith({});
    const u8* attrs = colourschemes[scheme];
    EXPECT_EQ(screen.ch(1, 2), '*');
    EXPECT_EQ(screen.attr(1, 2), attrs[4]);   // on the bar
    EXPECT_EQ(screen.ch(1, 3), '*');
    EXPECT_EQ(screen.attr(1, 3), attrs[10]);  // unavailable
    EXPECT_EQ(screen.ch(1, 4), ' ');           // no favourite
    // The marker takes no room from the title: 1 marker, 13 blanks, 9 letters and 15 blanks make
    // 38. The title starts at column 15, just as it does for an unmarked game after (38 - 9) / 2 =
    // 14 blanks.
    EXPECT_EQ(screen.text(1, 2, 38), "*" + std::string(13, ' ') + "Asteroids" + std::string(15, ' '));  // still centred
    browsewith({down});
    // The bar has left Asteroids, so its marker takes the plain colour 3, while the unavailable
    // Galaga goes from 10 to 11 under the bar.
    EXPECT_EQ(screen.attr(1, 2), attrs[3]);
    EXPECT_EQ(screen.attr(1, 3), attrs[11]);
    // The marker's colour is not its background's.
    for (u8 a : {attrs[3], attrs[4], attrs[10], attrs[11]}) EXPECT_NE(a & 0x0F, (a >> 4) & 0x07) << int(a);
}

INSTANTIATE_TEST_SUITE_P(schemes, markerscheme, ::testing::Values(0, 1, 2));

// A title that reaches column 1 moves one column right beside the marker.
TEST_F(favourites, LongTitlesMakeRoomForTheMarker) {
    // Three lengths around the limit of 38 columns. 36 letters start at column 2 anyway, 37 would
    // start at column 1 and move to 2, and 38 move as well and lose their last letter.
    const std::string t36(36, 'a'), t37(37, 'b'), t38(38, 'c');
    for (const auto& [name, title] : {std::pair{"a36", t36}, std::pair{"b37", t37}, std::pair{"c38", t38}}) {
        addgame(name, title);
        owngames.setfavourite(name, true);
    }
    // As long as c38 but unmarked: it keeps column 1 and all its letters, so only a mark moves a
    // title.
    addgame("d38", std::string(38, 'd'));
    browsewith({});
    EXPECT_EQ(screen.text(1, 2, 38), "*" + t36 + " ");
    EXPECT_EQ(screen.text(1, 3, 38), "*" + t37);
    EXPECT_EQ(screen.text(1, 4, 38), "*" + t38.substr(0, 37));
    EXPECT_EQ(screen.text(1, 5, 38), std::string(38, 'd'));
    // The title moved to the right on row 4 must end at column 38 and leave the frame alone.
    EXPECT_EQ(screen.ch(39, 4), 0xB3);
}

TEST_F(favourites, StarMarksAndUnmarksInKiraloOwnAndKiraloIniStaysByteForByte) {
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga");
    // Written first so that there is a kiralo.ini whose bytes can be compared after both runs.
    ASSERT_TRUE(writeini());
    const std::string ini = readbytes("kiralo.ini");
    browsewith({down, '*'});
    EXPECT_EQ(screen.ch(1, 3), '*');
    EXPECT_EQ(screen.ch(1, 2), ' ');
    // The name is padded to 17 columns. A game marked but not yet played has 0 plays, 0 seconds
    // and a dash for its last end.
    EXPECT_EQ(readbytes("kiralo.own"), remark + "galaga           * 0 0 -\n");
    // Each run starts with the bar on the first line, so the same keys reach Galaga again and take
    // the mark off.
    browsewith({down, '*'});
    EXPECT_EQ(screen.ch(1, 3), ' ');
    // Without a mark and without plays the game has nothing to keep, and its whole line goes.
    EXPECT_EQ(readbytes("kiralo.own"), remark);
    EXPECT_EQ(readbytes("kiralo.ini"), ini);
}

TEST_F(favourites, NothingMarkedWhileAnotherKiraloHoldsTheFolder) {
    addgame("galaga", "Galaga");
    setonlylooking(true);
    browsewith({'*', 'x'});
    // Set back before the checks, so that a failing one cannot leave the state on for other tests.
    setonlylooking(false);
    EXPECT_FALSE(owngames.isfavourite("galaga"));
    EXPECT_FALSE(std::filesystem::exists("kiralo.own"));
}

TEST_F(favourites, RenameCarriesTheMarkAndFiguresAndDeleteKeepsThem) {
    for (const char* dir : {"settings", "hi", "cfg", "roms"}) std::filesystem::create_directory(dir);
    addgame("pacman", "Pac-Man");
    owngames.setfavourite("pacman", true);
    owngames.recordplay("pacman", 90, "2027-01-01 14:02:05");
    // End opens the editor on the game. Six backspaces empty the name field of "pacman", the new
    // name is typed, and five returns lead through to the end of the editor.
    platform::keyscript keys = {end};
    for (int k = 0; k < 6; ++k) keys.push_back(backspace);
    for (char c : std::string("puckman")) keys.push_back(c);
    for (int k = 0; k < 5; ++k) keys.push_back(enter);
    browsewith(keys);
    // Asserted first: the checks of the mark and the figures mean nothing unless the rename went
    // through.
    ASSERT_STREQ(gamedb.records[0].name, "puckman");
    EXPECT_EQ(screen.ch(1, 2), '*');
    // One line only: the mark, the play and its 90 seconds moved to the new name, and none is left
    // under pacman.
    EXPECT_EQ(readbytes("kiralo.own"), remark + "puckman          * 1 90 2027-01-01 14:02:05\n");
    browsewith({del, 'y'});
    EXPECT_EQ(gamedb.count, 0);
    EXPECT_EQ(readbytes("kiralo.own"), remark + "puckman          * 1 90 2027-01-01 14:02:05\n");
    // Added again, the game has its mark back.
    addgame("puckman", "Puck Man");
    // The title is now "Puck Man" instead of "Pac-Man", and the mark is still found, as it hangs
    // on the set name.
    browsewith({});
    EXPECT_EQ(screen.ch(1, 2), '*');
}

}  // namespace
}  // namespace browsertests
