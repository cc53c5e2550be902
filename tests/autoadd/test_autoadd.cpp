// Whole auto-add runs against a stand-in emulator in a temporary folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoaddfixture.h"
#include "db/gamedb.h"
#include "support/gamedata.h"

namespace autoaddtest {
namespace {

// One game as the walk should leave it; a base of "!none" means that the record names no base set.
struct expectedgame {
    const char* name;
    const char* title;
    const char* base;
    unsigned char available;
};

// Sorted by title; pacmanjpmbootleg1 (a name longer than a record holds),
// the second pacman, dkongjr (whose line lent its description to nodesc)
// and noise1x (no ROM set) are not there, nor the game on the emulator's
// error stream.
const std::vector<expectedgame> walkresult = {
    {"dkong", "Donkey Kong (US set 1)", "!none", 'y'},
    {"nodesc", "Donkey Kong Junior (US)", "!none", 'y'},
    {"galaga", "Galaga (Namco rev. B) with a long description", "galagao", 'n'},  // its base set is missing
    {"mspacman", "Ms. Pac-Man", "!none", 'y'},
    {"pacmanjpm", "Pac-Man (JPM bootleg)", "pacman", 'y'},  // a name of 9, like any other
    {"pacman", "Pac-Man (Midway)", "!none", 'y'},
    {"puckman", "Puckman (Japan set 1)", "pacman", 'y'},
    {"xevious", "Xevious (Namco)", "!none", 'y'},  // a base too long for a record
};

struct layout {
    // Becomes part of the test's name, for which gtest takes only letters, digits and underscores.
    const char* label;
    const std::string* full;
    const std::string* clones;
};

class bothlayouts : public autoaddrun, public ::testing::WithParamInterface<layout> {};

TEST_P(bothlayouts, AddsEveryNewGameWithItsDetails) {
    writelists(*GetParam().full, *GetParam().clones);
    // Each slot gets a letter of its own (slot 0 'A', slot 1 'B'), so a default copied to the
    // wrong slot shows up.
    for (int slot = 0; slot < optionslots; ++slot) gamedb.defaults[slot] = static_cast<unsigned char>('A' + slot);
    // With 1 the availability follows the ROM sets on disk; RescanOffMarksEveryGameAvailable
    // covers 0.
    gamedb.feoptions.rescanmode = 1;
    choose({});
    ASSERT_TRUE(autoadd());
    // Must stop the test when it fails: the loop indexes walkresult by the database's count and
    // would run past its end.
    ASSERT_EQ(gamedb.count, static_cast<int>(walkresult.size()));
    for (int i = 0; i < gamedb.count; ++i) {
        const gamerecord& game = gamedb.records[i];
        const expectedgame& want = walkresult[i];
        EXPECT_STREQ(game.name, want.name) << i;
        EXPECT_STREQ(game.title, want.title) << want.name;
        EXPECT_STREQ(game.base, want.base) << want.name;
        EXPECT_STREQ(game.exe, "MAME");
        EXPECT_STREQ(game.sample, "!none");
        EXPECT_STREQ(game.extra, "!none");
        const gameoptions& options = optionsof(i);
        for (int slot = 0; slot < optionslots; ++slot) {
            // The one slot that must not keep its default: the run sets it to 'y' or 'n' for each
            // game.
            if (slot == availslot) EXPECT_EQ(options[slot], want.available) << want.name;
            else EXPECT_EQ(options[slot], 'A' + slot) << want.name << " slot " << slot;
        }
    }
    EXPECT_EQ(calls(), "-listclones\n-listfull\n");
    // A key left over would mean that a question the script answers was never asked.
    EXPECT_EQ(screen.keysleft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(lists, bothlayouts,
                         ::testing::Values(layout{"current", &currentfull, &currentclones},
                                           layout{"old", &oldfull, &oldclones}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(autoaddrun, MissingSetsTooWhenAsked) {
    gamedb.feoptions.rescanmode = 1;
    choose({down, down, left});  // Add games you don't have: YES
    ASSERT_TRUE(autoadd());
    const gamerecord* missing = find("noise1x");
    ASSERT_NE(missing, nullptr);
    // noise1x has no zip in roms, so it is added but marked as not available.
    EXPECT_EQ(gamedb.options[missing->optindex][availslot], 'n');
    EXPECT_EQ(find("pacmanjpmbootleg1"), nullptr);  // a name too long is never cut
    // The name cut to 16 letters, which would be there if the long name had been shortened to fit.
    EXPECT_EQ(find("pacmanjpmbootleg"), nullptr);
    // Only noise1x joins the usual eight, making nine: the second pacman and the name of 17 stay
    // out in this mode as well.
    EXPECT_EQ(gamedb.count, static_cast<int>(walkresult.size()) + 1);
}

TEST_F(autoaddrun, RescanOffMarksEveryGameAvailable) {
    gamedb.feoptions.rescanmode = 0;
    choose({down, down, left});
    ASSERT_TRUE(autoadd());
    // Three different cases on disk: no set at all, a set whose base is missing, and a complete
    // game. Without the rescan they all come out as 'y'.
    for (const char* name : {"noise1x", "galaga", "pacman"}) {
        const gamerecord* game = find(name);
        ASSERT_NE(game, nullptr) << name;
        EXPECT_EQ(gamedb.options[game->optindex][availslot], 'y') << name;
    }
}

TEST_F(autoaddrun, GamesAlreadyInTheDatabaseStay) {
    gamedb.count = 1;
    setfield(gamedb.records[0].name, "dkong");
    // A title unlike the list's, so that overwriting the record would be noticed.
    setfield(gamedb.records[0].title, "My Donkey Kong");
    setfield(gamedb.records[0].base, "!none");
    gamedb.records[0].optindex = 0;
    choose({});
    ASSERT_TRUE(autoadd());
    // Still eight: the seven other games are added and the dkong of the list is not added a second
    // time.
    ASSERT_EQ(gamedb.count, static_cast<int>(walkresult.size()));
    const gamerecord* kept = find("dkong");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept->title, "My Donkey Kong");
}

TEST_F(autoaddrun, PrefixLetterInEitherCase) {
    // Items count from 0, so eight downs reach item 8, the prefix. The order expected below is by
    // title, which puts "Pac-Man (JPM bootleg)" before "Pac-Man (Midway)".
    choose({down, down, down, down, down, down, down, down, 'p'});
    ASSERT_TRUE(autoadd());
    EXPECT_EQ(names(), (std::vector<std::string>{"pacmanjpm", "pacman", "puckman"}));
}

TEST_F(autoaddrun, ConfirmationAnswers) {
    choose({left});  // Confirm every game found: YES
    screen.type("YN\x1b");  // pacman yes, puckman no, quit at galaga
    ASSERT_TRUE(autoadd());
    // Escape ends the walk but keeps what was accepted before it, and the run still counts as a
    // success.
    EXPECT_EQ(names(), std::vector<std::string>{"pacman"});
    // Quitting early still removes the scratch files, unlike the abort in
    // DatabaseFillingUpDuringTheWalk.
    EXPECT_TRUE(kirfiles().empty());

    // The box asking about galaga stays on the screen.
    u8 box = schemeattr(5);
    // The box covers columns 12 to 67 and rows 6 to 16, which leaves 67 - 12 - 1 = 54 columns
    // inside it.
    EXPECT_EQ(screen.ch(12, 6), 0xDA);
    EXPECT_EQ(screen.ch(67, 16), 0xD9);
    // The heading's 9 letters leave 45 of the 54 columns blank; the odd one goes to the right, so
    // 22 and 23.
    EXPECT_EQ(screen.text(13, 7, 54), std::string(22, ' ') + "Auto-Add!" + std::string(23, ' '));
    EXPECT_EQ(screen.text(19, 10, 42), "The following game has been found which is");
    EXPECT_EQ(screen.text(21, 11, 37), "not in your current KIRALO.INI file :");
    std::string found = "Galaga (Namco rev. B) with a long description (galaga)";
    // The text is 54 characters long, so it starts at (80 - 54) / 2 = 13 and just fills the inside
    // of the box.
    EXPECT_EQ(screen.text((80 - static_cast<int>(found.size())) / 2, 12, static_cast<int>(found.size())), found);
    EXPECT_EQ(screen.text(26, 14, 28), "Do you want to add it? (Y/N)");
    EXPECT_EQ(screen.text(19, 15, 42), "(ESCAPE to quit AUTO-ADD mode immediately)");
    for (int row = 6; row <= 16; ++row) {
        EXPECT_EQ(screen.attr(12, row), box) << row;
        EXPECT_EQ(screen.attr(67, row), box) << row;
    }
}

TEST_F(autoaddrun, EditEachGameJustAdded) {
    // One down and left set item 1; the seven further downs end on item 8, the same prefix item as
    // in PrefixLetterInEitherCase.
    choose({down, left, down, down, down, down, down, down, down, 'p'});  // Edit each: YES; prefix P
    // These keys must be queued after choose, whose Escape and Y come first. The games are edited
    // in the order of the emulator's list, not in the sorted order of the result.
    screen.keys({13, 13, 13, 13, '!', 13});  // pacman: a "!" after its title
    screen.type("\x1b\x1b");                 // puckman, pacmanjpm: Escape keeps them as added
    ASSERT_TRUE(autoadd());
    ASSERT_EQ(names(), (std::vector<std::string>{"pacmanjpm", "pacman", "puckman"}));
    EXPECT_STREQ(find("pacman")->title, "Pac-Man (Midway)!");
    // The list spells this title with a small p; the capital set when the game was added survives
    // the Escape.
    EXPECT_STREQ(find("puckman")->title, "Puckman (Japan set 1)");
    EXPECT_EQ(screen.text(13, 7, 54).find("Edit Game"), 22u);
    EXPECT_EQ(screen.keysleft(), 0u);
}

TEST_F(autoaddrun, NoClonesAsksWithoutThem) {
    choose({down, down, down, right});  // Add clones: NO
    ASSERT_TRUE(autoadd());
    // The clone list is still fetched; only the full list is asked for with the extra argument.
    EXPECT_EQ(calls(), "-listclones\n-listfull -noclones\n");
    EXPECT_EQ(names(), std::vector<std::string>{"mspacman"});
}

TEST_F(autoaddrun, WithoutListclonesAnOldCloneListStillGivesBases) {
    // Takes the place of a list left by an earlier run, under the name the run itself uses for its
    // clone list.
    writebytes("clones.kir", currentclones);
    choose({down, down, down, down, right});  // Call -listclones: NO
    ASSERT_TRUE(autoadd());
    // The bases below can only come from the file, since -listclones was never called.
    EXPECT_EQ(calls(), "-listfull\n");
    EXPECT_STREQ(find("puckman")->base, "pacman");
}

TEST_F(autoaddrun, WithoutAnyCloneListNoBases) {
    choose({down, down, down, down, right});
    ASSERT_TRUE(autoadd());
    EXPECT_STREQ(find("puckman")->base, "!none");
    // galaga gets the base galagao when a clone list is there, so this shows that nothing else
    // supplies one.
    EXPECT_STREQ(find("galaga")->base, "!none");
}

TEST_F(autoaddrun, ScratchFilesGoExceptReadOnlyOnes) {
    writebytes("other.kir", "x");
    writebytes("keep.kir", "x");
    // Without the owner's write permission the file counts as read-only and has to outlast the
    // clean-up.
    fs::permissions("keep.kir", fs::perms::owner_read);
    writebytes(".hidden.kir", "x");
    fs::create_directory("folder.kir");
    writebytes("notes.txt", "x");
    choose({});
    ASSERT_TRUE(autoadd());
    // other.kir is gone together with the run's own clones.kir and mamelist.kir; the hidden file,
    // the folder and the read-only file remain. kirfiles sorts the names, so the order is fixed.
    EXPECT_EQ(kirfiles(), (std::vector<std::string>{".hidden.kir", "folder.kir", "keep.kir"}));
    EXPECT_TRUE(fs::exists("notes.txt"));
}

TEST_F(autoaddrun, AHeaderWithoutGamesCompletes) {
    // A usual header with nothing under it is an empty list and a success, while the oddheader
    // case below fails.
    writelists("Name:             Description:\n", currentclones);
    choose({});
    EXPECT_TRUE(autoadd());
    EXPECT_EQ(gamedb.count, 0);
}

TEST_F(autoaddrun, NoToTheQuestionRunsNothing) {
    // Escape leaves the options dialog, then N answers the question.
    screen.type("\x1bN");
    EXPECT_FALSE(autoadd());
    EXPECT_EQ(calls(), "");
    EXPECT_EQ(gamedb.count, 0);
    // The box with the question stays on the screen after the refusal, so its text can be checked
    // here.
    EXPECT_EQ(screen.ch(12, 6), 0xDA);
    EXPECT_EQ(screen.attr(12, 6), schemeattr(5));
    EXPECT_EQ(screen.text(19, 10, 42), "This function will automatically add games");
    EXPECT_EQ(screen.text(22, 11, 36), "to KIRALO.INI based on the output of");
    EXPECT_EQ(screen.text(25, 12, 29), "MAME.EXE's -listfull command!");
    EXPECT_EQ(screen.text(25, 14, 30), "Sure you want to do it?  (Y/N)");
}

TEST_F(autoaddrun, AFullDatabaseShowsNothing) {
    gamedata::fillgamedb(gamedata::generategames(maxgames, 7));
    // No keys are scripted either: a full database must end the call before the dialog, without a
    // single screen update.
    int shows = screen.shows;
    EXPECT_FALSE(autoadd());
    EXPECT_EQ(screen.shows, shows);
    EXPECT_EQ(calls(), "");
}

TEST_F(autoaddrun, DatabaseFillingUpDuringTheWalk) {
    // Leaves five free places for a list that would add eight games.
    gamedata::fillgamedb(gamedata::generategames(maxgames - 5, 7));
    choose({});
    screen.type(" ");  // the warning's key
    // False although five games were added: they stay in memory, and the message below leaves
    // saving them to F10.
    EXPECT_FALSE(autoadd());
    ASSERT_EQ(gamedb.count, maxgames);
    const char* added[5] = {"pacman", "puckman", "galaga", "mspacman", "pacmanjpm"};  // as found, unsorted
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(gamedb.records[maxgames - 5 + i].name, added[i]);
    EXPECT_EQ(screen.text(7, 8, 66), "WARNING! KIRALO has reached the MAXIMUM number of allowed entries!");
    EXPECT_EQ(screen.attr(7, 8), schemeattr(6));
    EXPECT_EQ(screen.text(23, 10, 34), "No more games can be added! Sorry!");
    EXPECT_EQ(screen.attr(23, 10), schemeattr(6));
    EXPECT_EQ(screen.text(5, 12, 70), "Operation aborted - INI file will not be updated unless you press F10!");
    EXPECT_EQ(screen.attr(5, 12), schemeattr(5));
    // After this abort the two lists are still on disk, where a finished run would have removed
    // them.
    EXPECT_EQ(kirfiles(), (std::vector<std::string>{"clones.kir", "mamelist.kir"}));
}

// One way for a run to fail: the keys and emulator output that cause it, and the message expected.
struct errorcase {
    const char* label;
    platform::keyscript dialogkeys;
    const char* fulllist;   // null: the usual one
    const char* after;      // shell text the emulator runs after its list
    // Three at most, one for each entry of the rows array in the test.
    std::vector<const char*> lines;
};

class errorscreens : public autoaddrun, public ::testing::WithParamInterface<errorcase> {};

TEST_P(errorscreens, ShowTheProblemAndAddNothing) {
    const errorcase& c = GetParam();
    // A null list keeps the one that SetUp wrote.
    if (c.fulllist) writelists(c.fulllist, currentclones);
    if (c.after) afterlist(c.after);
    screen.keys(c.dialogkeys);
    // Escape and Y start the run; the blank is the key that the error message waits for.
    screen.type("\x1bY ");
    EXPECT_FALSE(autoadd());
    EXPECT_EQ(gamedb.count, 0);
    EXPECT_EQ(screen.keysleft(), 0u);
    const u8 rows[3] = {8, 10, 12};
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        std::string line = c.lines[i];
        int column = (80 - static_cast<int>(line.size())) / 2;
        EXPECT_EQ(screen.text(column, rows[i], static_cast<int>(line.size())), line);
        // The last line, "Operation aborted!", has the plain colour and the lines above it the
        // warning colour. With two lines that is row 10, with three row 12.
        u8 colour = i + 1 == c.lines.size() ? schemeattr(5) : schemeattr(6);
        EXPECT_EQ(screen.attr(column, rows[i]), colour) << line;
        // The warning colour must cover the text alone, so the row's first column keeps the plain
        // one.
        EXPECT_EQ(screen.attr(0, rows[i]), schemeattr(5));
    }
}

// In programmissing nine downs reach item 9, where four backspaces and NOEMU name a program that
// is not there. In nolist the emulator itself deletes mamelist.kir after printing, so there is no
// list to read. In oddheader the first line differs from the usual header, and the pacman named in
// it must not be added.
INSTANTIATE_TEST_SUITE_P(
    cases, errorscreens,
    ::testing::Values(
        errorcase{"programmissing",
                  {down, down, down, down, down, down, down, down, down, 8, 8, 8, 8, 'N', 'O', 'E', 'M', 'U'},
                  nullptr, nullptr, {"Specified EXE file does not exist!", "Operation aborted!"}},
        errorcase{"nolist", {}, nullptr, "[ \"$1\" = -listfull ] && rm -f mamelist.kir\n",
                  {"Failed to grab list of supported games from MAME.EXE!",
                   "Check that MAME supports -listfull command...", "Operation aborted!"}},
        errorcase{"oddheader", {}, "Name only, no second one: pacman \"Pac-Man\"\n", nullptr,
                  {"Weird output from MAME.EXE -listfull function!", "Operation aborted!"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace autoaddtest
