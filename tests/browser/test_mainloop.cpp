/*
 * Plays key scripts through the main loop and checks what they leave behind: the bar and the
 * colours on the screen, the flags in gamedb, and the contents of kiralo.ini and kiralo.cfg. Each
 * test fills the table first, then calls browsewith, which returns once the script is done. The
 * database and the settings live on between two runs of the same test, so several tests take the
 * screen or a file after one run and compare it after the next.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "browserfixture.h"
#include "db/settings.h"
#include "db/sidefile.h"
#include "platform/system/clock.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

// Two titles begin with "pac" when case is ignored. PACMAN Plus comes first and is unavailable, so
// it is the expected match, and Return on it starts nothing.
class typeahead : public browserscreen {
protected:
    void SetUp() override {
        browserscreen::SetUp();
        addgame("asteroid", "Asteroids");
        addgame("mappy", "Mappy");
        addgame("pacplus", "PACMAN Plus", false);
        addgame("pacman", "Pac-Man");
        addgame("xevious", "Xevious");
    }
    // The title under the bar.
    std::string selected() const { return barrow() ? listline(barrow()) : ""; }
};

struct searchcase {
    const char* name;
    platform::keyscript keys;
    const char* selected;
};

// Lets a failing test show the case's name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const searchcase& c) { return out << c.name; }

// "pacx" begins no title, so x starts again and finds Xevious. "pacz" fails and so does z alone:
// the bar stays, the prefix is emptied, and m finds Mappy. After Down or "-" the letter a stands
// alone and gives Asteroids, while after Left it makes "pa" and stays on PACMAN Plus. Key 13 is
// Return; the letters around it still make "pacman ", whose blank fits PACMAN Plus and not
// Pac-Man.
const searchcase searchcases[] = {
    {"LettersIgnoreCase", {'p', 'a', 'c'}, "PACMAN Plus"},
    {"NoMatchStartsAgainWithTheLetter", {'p', 'a', 'c', 'x'}, "Xevious"},
    {"NoMatchAtAllStaysAndEmptiesThePrefix", {'p', 'a', 'c', 'z', 'm'}, "Mappy"},
    {"DownBetweenLettersStartsANewSearch", {'p', down, 'a'}, "Asteroids"},
    {"LeftBetweenLettersKeepsTheSearch", {'p', left, 'a'}, "PACMAN Plus"},
    {"ReturnOnAnUnavailableGameKeepsTheSearch", {'p', 13, 'a', 'c', 'm', 'a', 'n', ' '}, "PACMAN Plus"},
    {"OtherCharactersEmptyThePrefix", {'p', '-', 'a'}, "Asteroids"},
};

class search : public typeahead, public ::testing::WithParamInterface<searchcase> {};

TEST_P(search, SelectsTheFirstTitleWithThePrefix) {
    browsewith(GetParam().keys);
    EXPECT_EQ(selected(), GetParam().selected);
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(cases, search, ::testing::ValuesIn(searchcases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(typeahead, SearchInALongListBringsTheGameToTheFirstLine) {
    // 61 games on 21 lines: the last page starts after 40 others, which is Game 040 counted from
    // 0. The page stays full, with Zaxxon on its last line.
    resetgamedb();
    addnumbered(60);
    addgame("zaxxon", "Zaxxon");
    browsewith({'z'});
    EXPECT_EQ(listline(2), "Game 040");  // the last page
    EXPECT_EQ(selected(), "Zaxxon");
    EXPECT_EQ(counter(), "0061/0061");
}

TEST_F(typeahead, EmptyTableFindsNothing) {
    resetgamedb();
    browsewith({'p', 'a'});
    EXPECT_EQ(counter(), "0000/0000");
    EXPECT_EQ(barrow(), 0);
}

TEST_F(browserscreen, LeftAndRightShowTheirPage) {
    addgame("asteroid", "Asteroids");
    // Right on the second page and Left on the first change nothing: there is no way round from
    // one end to the other.
    struct { platform::keyscript keys; const char* header; const char* label; } cases[] = {
        {{}, "Current Game Options (1/2)", "Scanlines :"},
        {{right}, "Current Game Options (2/2)", "No Rotate :"},
        {{right, right}, "Current Game Options (2/2)", "No Rotate :"},
        {{right, left}, "Current Game Options (1/2)", "Scanlines :"},
        {{left, left}, "Current Game Options (1/2)", "Scanlines :"},
    };
    for (const auto& c : cases) {
        // The page chosen outlives a run, so each case has to be put back on the first one.
        optionpage = 1;
        browsewith(c.keys);
        EXPECT_EQ(screen.text(47, 2, 26), c.header);
        EXPECT_EQ(screen.text(45, 5, 11), c.label);
        // The Y of YES stands at column 62 on both pages. Scanlines is 'y' and has it lit; No
        // Rotate is 'n' and has it plain.
        EXPECT_EQ(screen.attr(62, 5), c.label[0] == 'S' ? highlight : normalattr);  // YES of 'y' / 'n'
    }
}

// Both games are entered with the wrong availability: found has an archive but is marked
// unavailable, missing has none but is marked available. A rescan must therefore turn both flags,
// and without one both stay.
class savenotice : public browserscreen {
protected:
    void SetUp() override {
        browserscreen::SetUp();
        std::filesystem::create_directory("roms");
        std::ofstream("roms/found.zip") << "zip";
        addgame("found", "Found Game", false);
        addgame("missing", "Missing Game", true);
    }
};

TEST_F(savenotice, F10RescansThenSaves) {
    gamedb.feoptions.rescanmode = 1;
    // Read before and after, so that only the delays of this run count.
    std::int64_t before = platform::delayedtotal();
    browsewith({f10});
    EXPECT_GE(platform::delayedtotal() - before, 1000);
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(1)[availslot], 'n');
    std::string file = readbytes("kiralo.ini");
    EXPECT_NE(file.find("Found Game"), std::string::npos);
    EXPECT_NE(file.find("Missing Game"), std::string::npos);
    // The redraw shows the new availability.
    EXPECT_EQ(screen.attr(1, 2), highlight);
    EXPECT_EQ(screen.attr(14, 3), unavailableattr);  // "Missing Game" from column 14
}

TEST_F(savenotice, F10WithRescanExtraSavesWithoutRescanning) {
    gamedb.feoptions.rescanmode = 2;
    browsewith({f10});
    // Mode 2 leaves the rescan out of F10: both flags keep the values they were added with, and
    // the file is written all the same.
    EXPECT_EQ(optionsof(0)[availslot], 'n');
    EXPECT_EQ(optionsof(1)[availslot], 'y');
    EXPECT_NE(readbytes("kiralo.ini").find("Missing Game"), std::string::npos);
}

TEST_F(browserscreen, MainScreenShowsTheSchemeOfTheSettings) {
    addgame("galaga", "Galaga");
    gamedb.feoptions.colourscheme = 2;
    browsewith({});
    EXPECT_EQ(screen.attr(0, 24), colourschemes[2][1]);
    EXPECT_EQ(screen.attr(1, 2), colourschemes[2][4]);
}

TEST_F(browserscreen, SchemeChosenInTheSettingsDialogColoursTheMainScreenAfter) {
    addgame("galaga", "Galaga");
    // F7 opens on the colour scheme, and one Right steps it from 0 to 1. Escape closes the dialog,
    // which saves the database and repaints the list in the new colours.
    browsewith({f7, right, escape});
    EXPECT_EQ(gamedb.feoptions.colourscheme, 1);
    EXPECT_EQ(screen.attr(0, 24), colourschemes[1][1]);
    EXPECT_EQ(screen.attr(1, 2), colourschemes[1][4]);
    EXPECT_NE(readbytes("kiralo.ini").find("Galaga"), std::string::npos);
}

TEST_F(browserscreen, RandomGameWithNothingAvailableDoesNothing) {
    addgame("galaga", "Galaga", false);
    addgame("xevious", "Xevious", false);
    browsewith({});
    // Taken after a run without keys, so that any message or moved bar caused by the random game
    // would show as a difference.
    auto before = screen.cells();
    browsewith({ctrlenter});
    EXPECT_EQ(screen.cells(), before);
    // The script was read to its end and nothing was left waiting for a key.
    EXPECT_EQ(screen.keysleft(), 0u);
    resetgamedb();
    browsewith({ctrlenter});
    EXPECT_EQ(counter(), "0000/0000");
}

TEST_F(browserscreen, TabWithoutChangeStillWritesTheDatabase) {
    addgame("asteroid", "Asteroids");
    // Nothing is changed in the editor; leaving it is enough for the file to be written.
    browsewith({tab, escape});
    EXPECT_TRUE(std::filesystem::exists("kiralo.ini"));
    // The redraw replaced the editor's banner and help line.
    EXPECT_EQ(screen.text(47, 2, 26), "Current Game Options (1/2)");
    EXPECT_EQ(screen.text(1, 24, 17), "RETURN - Run Game");
}

TEST_F(browserscreen, GameKeysOnAnEmptyTableShowNothing) {
    // A deleted game's record stays behind the end of the table.
    addgame("pacman", "Pac-Man");
    // Only the count goes to 0 and pacman's record stays in memory. A key that read record 0
    // without looking at the count would still find a game there.
    gamedb.count = 0;
    browsewith({});
    auto before = screen.cells();
    // The keys that work on the selected game. Each must neither draw nor wait when there is none.
    for (platform::scan key : {platform::scan::f4, platform::scan::f5, platform::scan::f6, platform::scan::f9}) {
        browsewith({key});
        EXPECT_EQ(screen.cells(), before) << testing::PrintToString(platform::keypress(key));
        EXPECT_EQ(screen.keysleft(), 0u);
    }
}

TEST_F(browserscreen, TabOnAnEmptyTableWritesNothing) {
    browsewith({tab});
    EXPECT_FALSE(std::filesystem::exists("kiralo.ini"));
}

// Every delete reaches the file, the last game's as well: the list read back
// holds exactly the games that are left.
struct deletecase {
    // How many of the two games the table starts with, and the set names expected in the file
    // after one delete.
    int games;
    std::vector<std::string> left;
};

void PrintTo(const deletecase& c, std::ostream* out) { *out << c.games << " games"; }

class deletesave : public browserscreen, public ::testing::WithParamInterface<deletecase> {};

TEST_P(deletesave, TheFileHoldsTheGamesLeft) {
    std::vector<gamedata::gameentry> games = {{"asteroid", "Asteroids"}, {"galaga", "Galaga"}};
    // Cuts the list from its end: with 1 only asteroid is left, and deleting it empties the table.
    games.resize(static_cast<std::size_t>(GetParam().games));
    for (const gamedata::gameentry& g : games) addgame(g.name, g.title);
    // The file starts out with the same games as the table, so a delete that did not reach it
    // would leave the old section behind.
    writebytes("kiralo.ini", gamedata::inifile(games));
    // The bar starts on the first line, so it is always asteroid that goes, once y has confirmed
    // it.
    browsewith({del, 'y'});
    std::string file = readbytes("kiralo.ini");
    for (const gamedata::gameentry& g : games) {
        bool kept = std::find(GetParam().left.begin(), GetParam().left.end(), g.name) != GetParam().left.end();
        // The percent sign and the line end make this the whole heading of a game, so a name that
        // only occurs inside other text does not count.
        EXPECT_EQ(file.find("%" + g.name + "\r\n") != std::string::npos, kept) << g.name;
    }
    // The program's own settings must outlive even the last game.
    EXPECT_NE(file.find("%!kiropt\r\n"), std::string::npos);
    EXPECT_EQ(gamedb.count, static_cast<int>(GetParam().left.size()));
}

INSTANTIATE_TEST_SUITE_P(games, deletesave,
                         ::testing::Values(deletecase{2, {"galaga"}}, deletecase{1, {}}));


// F7's Pictures line is kept in kiralo.cfg, never in kiralo.ini, and only
// when it changed.
TEST_F(browserscreen, PicturesChoiceGoesToTheSideFile) {
    addgame("galaga", "Galaga");
    browsewith({f7, escape});
    EXPECT_FALSE(std::filesystem::exists("kiralo.cfg"));
    // Leaving F7 writes kiralo.ini even when nothing changed. This copy shows that the later runs,
    // which change only the pictures, write the same bytes again.
    std::string ini = readbytes("kiralo.ini");
    // Four Downs reach the Pictures line, and one Right steps from the default to window.
    browsewith({f7, down, down, down, down, right, escape});
    EXPECT_EQ(readbytes("kiralo.cfg"), "pictures=window\n");
    EXPECT_EQ(readbytes("kiralo.ini"), ini);
    // The first Right goes from window to terminal, the last value, and the second stays there.
    browsewith({f7, down, down, down, down, right, right, escape});
    EXPECT_EQ(readbytes("kiralo.cfg"), "pictures=terminal\n");
    EXPECT_EQ(picturesetting(), pictureplace::terminal);
}

TEST_F(browserscreen, SideFileKeepsWhatItDoesNotKnow) {
    addgame("galaga", "Galaga");
    writebytes("kiralo.cfg", "views=all\nnot a line\npictures=terminal\n");
    // The dialog works on the settings in memory, so the file has to be read into them first.
    ASSERT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read);
    // One step left of TERMINAL, the value read back from the file.
    browsewith({f7, down, down, down, down, left, escape});
    // The unknown setting and the line that is none keep their text and their place; only the
    // value of pictures changes.
    EXPECT_EQ(readbytes("kiralo.cfg"), "views=all\nnot a line\npictures=window\n");
}

}  // namespace
}  // namespace browsertests
