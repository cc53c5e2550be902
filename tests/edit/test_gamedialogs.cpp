/*
 * Checks the dialogs that add, edit and delete a game, from the typed keys to the records, the
 * option blocks and the order of the list in gamedb. The tests queue the keys for a whole dialog,
 * call it, then look at its result and at what it left on the screen. A record points to its
 * option block by optindex, and sorting moves records but not blocks, so many tests mark a block
 * with a letter and check that it still belongs to the same game. addgame and editgame return a
 * place counted from 0, or nogame; deletegame counts from 1 and returns 0 for none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "edit/edit.h"
#include "editfixture.h"

namespace {

using namespace edittest;
namespace key = platform::key;
using platform::scan;

// The helpers only queue keys; nothing happens until a dialog reads them, so the whole input has
// to be queued before the call.
class gamedialogs : public dialogtest {
protected:
    // Types a field's text and ends it with Return.
    void field(const std::string& text) {
        screen.type(text);
        screen.keys({enter});
    }
    // The dialogs ask for name, base, sample, EXE file and title, in this order. An empty string
    // is a bare Return, which leaves the field as it stands.
    void fields(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) field(text);
    }
    // When a game is edited its fields start with their old text and typing adds to the end, so a
    // replaced text has to be erased first.
    void erase(int count) {
        for (int i = 0; i < count; ++i) screen.keys({backspace});
    }
    const gamerecord& game(int index) const { return gamedb.records[index]; }
};

TEST_F(gamedialogs, NewGameTakesTheDefaultsAndItsOwnAvailability) {
    gamedb.feoptions.rescanmode = 0;
    // Each slot gets a letter of its own, so a default copied to the wrong slot would show. Slot
    // 16 gets 'q' here, and the new game must have 'y' there instead.
    for (int slot = 0; slot < optionslots; ++slot) gamedb.defaults[slot] = static_cast<unsigned char>('a' + slot);
    fields({"pacman", "", "", "", "Pac-Man"});
    EXPECT_EQ(addgame(), 0);
    ASSERT_EQ(gamedb.count, 1);
    const gamerecord& record = game(0);
    EXPECT_STREQ(record.name, "pacman");
    EXPECT_STREQ(record.base, "!none");
    EXPECT_STREQ(record.sample, "!none");
    EXPECT_STREQ(record.exe, "MAME");
    EXPECT_STREQ(record.title, "Pac-Man");
    EXPECT_STREQ(record.extra, "!none");
    EXPECT_EQ(record.optindex, 0);
    for (int slot = 0; slot < optionslots; ++slot)
        EXPECT_EQ(gamedb.options[0][slot], slot == availslot ? 'y' : 'a' + slot) << "slot " << slot;
    // A field left empty shows NONE on the screen while the record holds "!none"; an empty EXE
    // file becomes MAME in both.
    EXPECT_EQ(screen.text(27, 11, 4), "NONE");
    EXPECT_EQ(screen.text(27, 12, 4), "NONE");
    EXPECT_EQ(screen.text(27, 13, 4), "MAME");
}

TEST_F(gamedialogs, NewGameWhoseRomSetIsMissingIsUnavailable) {
    gamedb.feoptions.rescanmode = 1;
    // The folder is there but empty, so with rescanmode 1 the set is looked for and not found.
    std::filesystem::create_directory("roms");
    fields({"dkong", "", "dksamp", "MAME2", "Donkey Kong"});
    EXPECT_EQ(addgame(), 0);
    EXPECT_EQ(gamedb.options[0][availslot], 'n');
    EXPECT_STREQ(game(0).sample, "dksamp");
    EXPECT_STREQ(game(0).exe, "MAME2");
}

TEST_F(gamedialogs, AddBoxIsDrawnInTheBoxColour) {
    press({escape});
    EXPECT_EQ(addgame(), nogame);
    u8 box = schemeattr(1);
    EXPECT_EQ(screen.ch(12, 6), 0xDA);
    EXPECT_EQ(screen.ch(67, 6), 0xBF);
    EXPECT_EQ(screen.ch(12, 8), 0xC3);
    EXPECT_EQ(screen.ch(67, 8), 0xB4);
    EXPECT_EQ(screen.ch(40, 8), 0xC4);
    EXPECT_EQ(screen.ch(12, 16), 0xC0);
    EXPECT_EQ(screen.ch(67, 16), 0xD9);
    EXPECT_EQ(screen.ch(12, 12), 0xB3);
    EXPECT_EQ(screen.text(34, 7, 12), "Add New Game");
    EXPECT_EQ(screen.text(13, 10, 13), " Game Name  :");
    EXPECT_EQ(screen.text(13, 14, 13), " Game Title :");
    EXPECT_EQ(screen.attr(12, 6), box);
    EXPECT_EQ(screen.attr(50, 14), box);
    // The box ends at row 16. The delete box goes one row further, to 17.
    EXPECT_EQ(screen.ch(12, 17), ' ');  // no row below the bottom frame
}

// A title to add between Galaga and Xevious, and the place it should get.
struct placecase {
    const char* title;
    int index;
};

class newgameplace : public gamedialogs, public ::testing::WithParamInterface<placecase> {};

TEST_P(newgameplace, ReturnsItsPlaceInTheSortedList) {
    putgame("galaga", "Galaga", 'g');
    putgame("xevious", "Xevious", 'x');
    fields({"newgame", "", "", "", GetParam().title});
    EXPECT_EQ(addgame(), GetParam().index);
    EXPECT_STREQ(game(GetParam().index).name, "newgame");
    // The new game takes the next free block, 2, wherever its title puts it in the list. The two
    // others must still find their own blocks after the sort.
    EXPECT_EQ(game(GetParam().index).optindex, 2);
    EXPECT_EQ(optionsof(find("galaga"))[0], 'g');
    EXPECT_EQ(optionsof(find("xevious"))[0], 'x');
}

INSTANTIATE_TEST_SUITE_P(titles, newgameplace,
                         ::testing::Values(placecase{"Bosconian", 0}, placecase{"Phoenix", 1},
                                           placecase{"Zaxxon", 2}));

TEST_F(gamedialogs, SecondGameOfTheSameNameIsAddedAndTheFirstInOrderIsReturned) {
    putgame("pacman", "Pac-Man", 'p');
    fields({"pacman", "", "", "", "Pac-Man 2"});
    // The new game stands at place 1, yet 0 is returned: of two games with the same name the first
    // in the list counts.
    EXPECT_EQ(addgame(), 0);
    EXPECT_EQ(gamedb.count, 2);
    EXPECT_STREQ(game(1).title, "Pac-Man 2");
}

// Cancelling works with an empty name as well as with "abc" already typed, and neither try may
// leave a game behind.
TEST_F(gamedialogs, EscapeOnTheFirstNameEditCancelsAddingAtOnce) {
    press({escape});
    EXPECT_EQ(addgame(), nogame);
    screen.type("abc");
    press({escape});
    EXPECT_EQ(addgame(), nogame);
    EXPECT_EQ(gamedb.count, 0);
}

TEST_F(gamedialogs, EmptyNameOrTitleIsEnteredAgainWithoutLookingAtItsKey) {
    // Return on the empty name, then an Escape in the repeated edit: neither ends the dialog.
    press({enter, escape});
    field("dk");
    fields({"", "", ""});
    // The title goes the same way: Return on the empty field, Up in the repeated edit, and only
    // then a text. The key that ends a repeated edit decides nothing, so the game is added.
    press({enter, scan::up});
    field("Donkey Kong");
    EXPECT_EQ(addgame(), 0);
    EXPECT_STREQ(game(0).name, "dk");
    EXPECT_STREQ(game(0).title, "Donkey Kong");
    EXPECT_EQ(screen.keysleft(), 0u);
}

TEST_F(gamedialogs, EscapeInALaterFieldCancelsAddingAfterThatField) {
    struct {
        int field;
    } cases[] = {{1}, {2}, {3}};
    // Fields 1 to 3 are base, sample and EXE file. For field 3 the name is typed, two fields are
    // passed with Return, and the Escape falls in the third.
    for (auto c : cases) {
        screen.type("game");
        press({enter});
        for (int i = 1; i < c.field; ++i) field("");
        press({escape});
        EXPECT_EQ(addgame(), nogame) << "field " << c.field;
    }
    // An empty title is asked for again, then the Escape of its first edit counts.
    fields({"game", "", "", ""});
    press({escape});
    // The title is complete now and ended with Return, but the Escape before it has already
    // decided: no game is added.
    field("Title");
    EXPECT_EQ(addgame(), nogame);
    EXPECT_EQ(gamedb.count, 0);
    EXPECT_EQ(screen.keysleft(), 0u);
}

TEST_F(gamedialogs, FullDatabaseTakesNoNewGame) {
    // The count alone is raised, without filling the records. No key is queued either, as the
    // dialog has to give up before it draws or asks.
    gamedb.count = maxgames;
    int shows = screen.shows;
    EXPECT_EQ(addgame(), nogame);
    EXPECT_EQ(screen.shows, shows);
    EXPECT_EQ(gamedb.count, maxgames);
}

TEST_F(gamedialogs, EditShowsTheTextsWithUnsetOnesEmpty) {
    putgame("pacman", "Pac-Man", 'p');
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(t.text(35, 7, 9), "Edit Game");
        EXPECT_EQ(t.text(27, 10, 9), "pacman   ");
        EXPECT_EQ(t.text(27, 11, 9), "         ");
        // The cell beside the cursor of an empty field has the colour 0 here, while the title
        // below shows in 0x0F.
        EXPECT_EQ(t.attr(28, 11), 0);
        EXPECT_EQ(t.text(27, 13, 4), "MAME");
        EXPECT_EQ(t.text(27, 14, 7), "Pac-Man");
        EXPECT_EQ(t.attr(27, 14), 0x0F);
        t.keys({escape});
    };
    EXPECT_EQ(editgame(0), nogame);
}

// nogame means two things for editgame: the edit was cancelled, or it was finished with nothing
// changed, as here.
TEST_F(gamedialogs, EditWithoutChangeReportsNothing) {
    putgame("pacman", "Pac-Man", 'p');
    fields({"", "", ""});
    erase(4);  // an emptied EXE File is MAME again
    fields({"", ""});
    EXPECT_EQ(editgame(0), nogame);
    EXPECT_STREQ(game(0).base, "!none");
    EXPECT_STREQ(game(0).exe, "MAME");
}

// Pac-Man becomes Zaxxon and moves behind Xevious, from place 1 to 2, and its block marked 'p'
// goes with it. Slot 16 is set to 'n' first, so that the 'y' at the end can only come from working
// it out again.
TEST_F(gamedialogs, EditedTitleResortsAndReturnsTheNewPlace) {
    gamedb.feoptions.rescanmode = 0;
    putgame("galaga", "Galaga", 'g');
    putgame("pacman", "Pac-Man", 'p');
    putgame("xevious", "Xevious", 'x');
    optionsof(1)[availslot] = 'n';
    fields({"", "puckman", "", ""});
    erase(7);
    field("Zaxxon");
    EXPECT_EQ(editgame(1), 2);
    EXPECT_STREQ(game(2).name, "pacman");
    EXPECT_STREQ(game(2).title, "Zaxxon");
    EXPECT_STREQ(game(2).base, "puckman");
    EXPECT_STREQ(game(2).sample, "!none");
    EXPECT_EQ(optionsof(2)[0], 'p');
    EXPECT_EQ(optionsof(2)[availslot], 'y');  // computed again
    EXPECT_STREQ(game(1).name, "xevious");
}

TEST_F(gamedialogs, EditEscapeOnAnEmptiedNameAsksForANameThenCancels) {
    putgame("pacman", "Pac-Man", 'p');
    // Six backspaces empty "pacman". A name can't stay empty, so even after Escape the dialog asks
    // once more, and "mspac" must be read but not stored.
    erase(6);
    press({escape});
    screen.type("mspac");
    press({escape});
    EXPECT_EQ(editgame(0), nogame);
    EXPECT_STREQ(game(0).name, "pacman");
    EXPECT_EQ(screen.keysleft(), 0u);
}

TEST_F(gamedialogs, EditOfAnEmptyDatabaseDrawsNothing) {
    int shows = screen.shows;
    EXPECT_EQ(editgame(0), nogame);
    EXPECT_EQ(deletegame(0), 0);
    EXPECT_EQ(screen.shows, shows);
}

// Each game's block is marked with the first letter of its name, which lets expectowners match the
// two after any delete.
class deleting : public gamedialogs {
protected:
    // Four games added out of order, so list places and blocks differ.
    void SetUp() override {
        gamedialogs::SetUp();
        putgame("xevious", "Xevious", 'x');
        putgame("galaga", "Galaga", 'g');
        putgame("pacman", "Pac-Man", 'p');
        putgame("digdug", "Dig Dug", 'd');
        // Sorted, the four games own the blocks 3, 1, 2 and 0, so a delete that took the place in
        // the list for the block number would be noticed.
        sortgames();  // Dig Dug, Galaga, Pac-Man, Xevious
    }
    // Checks that each game still has its own options and that no two share a block. As many
    // different blocks as games, the highest being count - 1, means that they are numbered from 0
    // without a gap. A delete has to close the gap it makes, or the next new game could get a
    // block in use.
    void expectowners() const {
        std::set<int> blocks;
        for (int i = 0; i < gamedb.count; ++i) {
            EXPECT_EQ(optionsof(i)[0], game(i).name[0]) << game(i).name;
            blocks.insert(game(i).optindex);
        }
        EXPECT_EQ(static_cast<int>(blocks.size()), gamedb.count);
        if (!blocks.empty()) {
            EXPECT_EQ(*blocks.rbegin(), gamedb.count - 1);
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (int i = 0; i < gamedb.count; ++i) list.push_back(game(i).name);
        return list;
    }
};

TEST_F(deleting, MiddleGameGivesThePlaceOfTheOneThatMovedUp) {
    press({'y'});
    // Pac-Man moves up to index 1, which is place 2 counted from 1.
    EXPECT_EQ(deletegame(1), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"digdug", "pacman", "xevious"}));
    expectowners();
}

TEST_F(deleting, LastGameGivesTheOneBeforeIt) {
    press({'Y'});
    // Nothing moves up behind the last game, so the answer is the new last one: index 2, place 3.
    EXPECT_EQ(deletegame(3), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"digdug", "galaga", "pacman"}));
    expectowners();
}

TEST_F(deleting, EveryGameInTurnLeavesTheOthersTheirOptions) {
    // Three answers for three calls. The first removes Dig Dug, the second Xevious at the end of
    // the list, the third Galaga.
    press({'y', 'y', 'y'});
    EXPECT_EQ(deletegame(0), 1);
    EXPECT_EQ(deletegame(2), 2);
    EXPECT_EQ(deletegame(0), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"pacman"}));
    expectowners();
    press({'y'});
    // 0 also comes back after a refusal, so the count is what tells that the game is gone.
    EXPECT_EQ(deletegame(0), 0);  // the only game
    EXPECT_EQ(gamedb.count, 0);
}

TEST_F(deleting, QuestionWaitsForYOrNAndNKeepsTheGame) {
    // Unlike in the edit dialogs, Escape does not cancel here. It is ignored like Return, Up and
    // 'x', and only the 'n' ends the question.
    press({escape, enter, scan::up, 'x', 'n'});
    EXPECT_EQ(deletegame(2), 0);
    EXPECT_EQ(gamedb.count, 4);
    EXPECT_EQ(screen.keysleft(), 0u);
    u8 warning = schemeattr(5);
    EXPECT_EQ(screen.text(33, 7, 13), "Delete a Game");
    EXPECT_EQ(screen.text(30, 16, 19), "ARE YOU SURE? (Y/N)");
    EXPECT_EQ(screen.ch(12, 17), 0xC0);
    EXPECT_EQ(screen.attr(12, 17), warning);
    EXPECT_EQ(screen.text(27, 10, 6), "pacman");
    EXPECT_EQ(screen.text(27, 11, 4), "NONE");
    EXPECT_EQ(screen.text(27, 12, 4), "NONE");
    EXPECT_EQ(screen.text(27, 13, 4), "MAME");
    EXPECT_EQ(screen.text(27, 14, 7), "Pac-Man");
    EXPECT_EQ(screen.attr(27, 14), 0x0F);
}

}  // namespace

namespace {

// Set names of the emulator's own 16 characters, programs named by a path
// and titles longer than the box: each field takes its whole width and no
// more, and the long ones scroll within the box.
TEST_F(gamedialogs, WideFieldsTakeTheirWholeWidthAndScrollInsideTheBox) {
    gamedb.feoptions.rescanmode = 0;
    const std::string name = "galaxian16charsx", base = "thebasegame16chr", sample = "thesamplename16c";
    // 15 characters of path and 64 letters make 79, the whole width of the program field; the
    // "beyond" typed after them must be dropped.
    const std::string exe = "/opt/emulators/" + std::string(64, 'm');
    const std::string title = std::string(60, 'T') + std::string(40, 't') + " and more words";
    pause::check = [&](platform::faketerminal& t) {
        // The title field shows the text's last 38 characters and the
        // cursor, inside the box; the program field its last 38.
        EXPECT_EQ(t.text(27, 14, 38), title.substr(title.size() - 38));
        EXPECT_EQ(t.attr(65, 14), schemeattr(0));
        EXPECT_EQ(t.attr(66, 14), schemeattr(1));
        EXPECT_EQ(t.ch(67, 14), 0xB3);
        EXPECT_EQ(t.text(27, 13, 38), exe.substr(exe.size() - 38));
        // This field has ended already, so its cursor cell is blank again.
        EXPECT_EQ(t.text(65, 13, 2), "  ");
        EXPECT_EQ(t.attr(66, 13), schemeattr(1));
        EXPECT_EQ(t.text(27, 10, 17), name + " ");
        t.keys({enter});
    };
    fields({name + "xyz", base + "q", sample + "q", exe + "beyond"});
    // No Return is queued after the title, so the keys run out while its field is still open. That
    // is when the check looks, and it sends the Return itself.
    screen.type(title);
    EXPECT_EQ(addgame(), 0);
    const gamerecord& record = game(0);
    EXPECT_EQ(std::string(record.name), name);
    EXPECT_EQ(std::string(record.base), base);
    EXPECT_EQ(std::string(record.sample), sample);
    EXPECT_EQ(std::string(record.exe), exe);
    EXPECT_EQ(std::string(record.title), title);
}

TEST_F(gamedialogs, ATitleStopsAt255Characters) {
    const std::string title(300, 'q');
    fields({"pacman", "", "", "", title});
    EXPECT_EQ(addgame(), 0);
    // The last 45 of the 300 characters are refused, and the Return behind them still ends the
    // field as usual.
    EXPECT_EQ(std::string(game(0).title), title.substr(0, 255));
}

TEST_F(gamedialogs, EditAndDeleteShowTheStartOfALongTitleInsideTheBox) {
    const std::string title = "The Very Long Title Of A Game That Goes On " + std::string(80, 'x');
    gamedata::addgame({.name = "longgame", .title = title});
    pause::check = [&](platform::faketerminal& t) {
        // The delete box has no cursor to make room for, so it shows 39 characters, up to column
        // 65. It shows the start of the title, where the open field shows its end.
        EXPECT_EQ(t.text(27, 14, 39), title.substr(0, 39));
        EXPECT_EQ(t.ch(67, 14), 0xB3);
        EXPECT_EQ(t.attr(66, 14), schemeattr(5));
        t.keys({'n'});
    };
    EXPECT_EQ(deletegame(0), 0);
}

}  // namespace
