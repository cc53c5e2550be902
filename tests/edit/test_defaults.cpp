/*
 * Checks the two dialogs that spread one game's options: savedefaults, which copies them to the
 * defaults for new games, and globalset, which copies chosen slots to the other games. Keys are
 * queued first and the dialog then runs to its end on them; where a test must look at a waiting
 * dialog, it leaves the keys short, and pause::check looks and queues the rest. The results are
 * read from the shared gamedb, from optionpage and from what stays on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser/globalset.h"
#include "browser/optionpages.h"
#include "edit/edit.h"
#include "editfixture.h"

namespace {

using namespace edittest;
namespace key = platform::key;
using platform::scan;

// The rows with a question on each option page: 13 on page 1 and 10 on page 2, which makes the 23
// answers globalset takes before its final question.
constexpr int page1rows[] = {5, 6, 7, 8, 9, 11, 12, 14, 16, 18, 19, 20, 21};
constexpr int page2rows[] = {5, 6, 7, 8, 9, 11, 12, 13, 14, 16};

class defaultstest : public dialogtest {
protected:
    // The selected game (its block filled with 'S', slot 16 'n') and two
    // others (filled with 'o', slot 16 'y').
    void SetUp() override {
        // The base class must come first: it sets up the screen and hooks up pause::run.
        dialogtest::SetUp();
        optionpage = 1;
        putgame("digdug", "Dig Dug", 'o');
        putgame("galaga", "Galaga", 'S');
        putgame("pacman", "Pac-Man", 'o');
        // After the swap game 1 owns block 2 and game 2 owns block 1. Code that used a game's
        // place in the list as its block number would then read or change the wrong game's
        // options.
        std::swap(gamedb.records[1].optindex, gamedb.records[2].optindex);
        gamedb.options[1][availslot] = 'y';
        gamedb.options[2][availslot] = 'n';
        for (int slot = 0; slot < optionslots; ++slot) {
            gamedb.options[1][slot] = slot == availslot ? 'y' : 'o';
            gamedb.options[2][slot] = slot == availslot ? 'n' : 'S';
        }
        // Only the selected game has extra text, so a global set that copied it would show in the
        // other records, which must keep "!none".
        setfield(gamedb.records[1].extra, "-extra");
    }
    // The place in the list, not the number of the option block, which is 2.
    static constexpr int selected = 1;
    // The slots of every other game that now hold the selected game's value.
    std::string copiedslots(int game) const {
        // 'S' stands only in the selected game's block at first, so finding it elsewhere proves a
        // copy. Slot 16 can't show up here, as its value there is 'n'; the tests check it
        // separately.
        std::string copied;
        for (int slot = 0; slot < optionslots; ++slot)
            if (optionsof(game)[slot] == 'S') copied += std::to_string(slot) + " ";
        return copied;
    }
};

TEST_F(defaultstest, SavingDefaultsAnsweredNoKeepsThem) {
    press({'n'});
    EXPECT_EQ(savedefaults(selected), 0);
    for (int slot = 0; slot < optionslots; ++slot) EXPECT_EQ(gamedb.defaults[slot], builtindefaults[slot]);
    EXPECT_EQ(screen.text(29, 7, 22), "SAVING DEFAULT OPTIONS");
    EXPECT_EQ(screen.text(23, 9, 35), "mirror the currently selected game!");
    EXPECT_EQ(screen.ch(20, 6), 0xDA);
    EXPECT_EQ(screen.ch(59, 12), 0xD9);
    EXPECT_EQ(screen.attr(40, 10), schemeattr(5));
}

TEST_F(defaultstest, SavedDefaultsGoToTheNextNewGameExceptItsAvailability) {
    gamedb.feoptions.rescanmode = 0;
    // Escape does not answer this question: it is passed over, and the 'y' after it saves.
    press({escape, 'y'});
    EXPECT_EQ(savedefaults(selected), 1);
    EXPECT_EQ(screen.text(34, 11, 12), "PLEASE WAIT!");
    for (int slot = 0; slot < optionslots; ++slot) EXPECT_EQ(gamedb.defaults[slot], optionsof(selected)[slot]);
    EXPECT_EQ(gamedb.defaults[availslot], 'n');

    // Name, three fields left empty, then the title. Zaxxon sorts behind the three other games,
    // hence place 3. The saved 'n' of slot 16 must not reach it: with rescanmode 0 a new game
    // counts as available.
    screen.type("zaxxon\r\r\r\rZaxxon\r");
    int added = addgame();
    ASSERT_EQ(added, 3);
    for (int slot = 0; slot < optionslots; ++slot)
        EXPECT_EQ(optionsof(added)[slot], slot == availslot ? 'y' : 'S') << "slot " << slot;
}

TEST_F(defaultstest, EmptyDatabaseHasNothingToSaveOrSet) {
    // The records stay filled; the count alone has to stop both dialogs before they draw or wait
    // for a key.
    gamedb.count = 0;
    int shows = screen.shows;
    EXPECT_EQ(savedefaults(0), 0);
    EXPECT_EQ(globalset(0), 0);
    EXPECT_EQ(screen.shows, shows);
}

// One run of globalset, given by its typed answers, its return value and the slots copied, written
// as copiedslots writes them.
struct setcase {
    const char* answers;  // 23 answers, then the final one
    int result;
    const char* copied;   // the slots every other game then shares
};

class globalsetting : public defaultstest, public ::testing::WithParamInterface<setcase> {};

TEST_P(globalsetting, CopiesTheChosenSlotsToEveryGame) {
    screen.type(GetParam().answers);
    EXPECT_EQ(globalset(selected), GetParam().result);
    EXPECT_EQ(copiedslots(0), GetParam().copied);
    EXPECT_EQ(copiedslots(2), GetParam().copied);
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(2)[availslot], 'y');
    EXPECT_EQ(optionsof(selected)[availslot], 'n');
    EXPECT_STREQ(gamedb.records[0].extra, "!none");
    EXPECT_EQ(optionpage, GetParam().result ? 1 : 2);  // a refusal leaves page 2 shown
}

// The 22nd answer decides slots 20 and 21 together, and the 23rd slot 19, so the answers don't
// follow the slot order to the end. With 23 times yes, 24 slots are copied, all of 0 to 24 but 16.
// The last case shows that nothing is copied before the final question is answered.
INSTANTIATE_TEST_SUITE_P(
    answers, globalsetting,
    ::testing::Values(setcase{"nnnnnnnnnnnnnnnnnnnnnnnY", 1, ""},
                      setcase{"NNNNNNNNNNNNNNNNNNNNNyNy", 1, "20 21 "},
                      setcase{"nnnnnnnnnnnnnnnnnnnnnnYy", 1, "19 "},
                      setcase{"ynnnnnnnnnnnnnnnnnnnnnny", 1, "0 "},
                      setcase{"yyyyyyyyyyyyyyyyyyyyyyyy", 1,
                              "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 17 18 19 20 21 22 23 24 "},
                      setcase{"yyyyyyyyyyyyyyyyyyyyyyyn", 0, ""}));

TEST_F(defaultstest, QuestionsOfPageOneAreMarkedAndAnsweredInColumn43) {
    gamedb.feoptions.flashing = 'n';
    // Starting on page 2 shows that globalset turns to page 1 by itself.
    optionpage = 2;
    pause::check = [](platform::faketerminal& t) {
        for (int row : page1rows) {
            EXPECT_EQ(t.ch(43, row), '?') << row;
            EXPECT_EQ(t.attr(43, row), schemeattr(9)) << row;
        }
        EXPECT_EQ(optionpage, 1);
        EXPECT_EQ(t.text(15, 6, 10), "Global Set");
        EXPECT_EQ(t.text(6, 9, 29), "Now setting EVERY game to the");
        EXPECT_EQ(t.text(7, 12, 26), "Press Y or N to select the");
        EXPECT_EQ(t.ch(2, 7), 0xC3);
        EXPECT_EQ(t.ch(37, 16), 0xD9);
        EXPECT_EQ(t.attr(20, 10), schemeattr(5));
        // Return, space and arrows leave a question open.
        t.keys({key::enter, ' ', scan::down, 'y', key::enter, 'N'});
        // A check is taken out before it runs, so it may set the next one. This one runs when the
        // six keys above are used up: 'y' went to row 5, 'N' to row 6, and row 7 is still open.
        pause::check = [](platform::faketerminal& t) {
            EXPECT_EQ(t.ch(43, 5), 'Y');
            EXPECT_EQ(t.ch(43, 6), 'N');
            EXPECT_EQ(t.attr(43, 6), schemeattr(4));
            EXPECT_EQ(t.ch(43, 7), '?');
            t.keys({escape});
        };
    };
    EXPECT_EQ(globalset(selected), 0);
    EXPECT_EQ(optionpage, 1);
    EXPECT_EQ(copiedslots(0), "");
}

TEST_F(defaultstest, EscapeOnTheLastQuestionLeavesPageTwoAndEveryOption) {
    gamedb.feoptions.flashing = 'y';
    screen.type(std::string(13, 'y'));
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(optionpage, 2);
        // Row 21 holds a question on page 1 but none on page 2, so a blank there shows that the
        // old mark was cleared.
        EXPECT_EQ(t.ch(43, 21), ' ');
        EXPECT_EQ(t.attr(43, 21), schemeattr(2));
        for (int row : page2rows) {
            EXPECT_EQ(t.ch(43, row), '?') << row;
            EXPECT_EQ(t.attr(43, row), schemeattr(8)) << row;
        }
        // Nine of the ten questions are answered, so the Escape meets the last one. The 22 answers
        // given before it must change nothing.
        t.type(std::string(9, 'y'));
        t.keys({escape});
    };
    EXPECT_EQ(globalset(selected), 0);
    EXPECT_EQ(optionpage, 2);
    EXPECT_EQ(copiedslots(0), "");
    EXPECT_EQ(copiedslots(2), "");
}

TEST_F(defaultstest, FinalQuestionReplacesTheLowerRowsOfTheBox) {
    screen.type(std::string(23, 'n'));
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(t.text(10, 12, 20), "THIS WILL AFFECT ALL");
        EXPECT_EQ(t.text(9, 13, 24), "ENTRIES IN THE DATABASE!");
        EXPECT_EQ(t.text(3, 14, 34), std::string(34, ' '));
        EXPECT_EQ(t.text(5, 15, 30), "ARE YOU ABSOLUTELY SURE? (Y/N)");
        t.type("y");
    };
    // The result is 1 although no slot was chosen: it tells that the final question was confirmed,
    // not that something changed.
    EXPECT_EQ(globalset(selected), 1);
    EXPECT_EQ(screen.text(8, 15, 24), "WORKING.....PLEASE WAIT!");
}

}  // namespace
