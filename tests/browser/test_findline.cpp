// The find line, the folded clones and the keys that go to the ends of the
// list, on the in-memory terminal.
#include <string>

#include "browserfixture.h"
#include "db/setfacts.h"
#include "db/views.h"
#include "platform/system/files.h"

namespace browsertests {
namespace {

using platform::key::backspace;
using platform::key::enter;
using platform::key::escape;
using platform::scan;

// Five games with one family among them: puckman is the parent of pacman and puckmod. Titles, set
// names and makers differ enough for a word to be found in one of them and not in the others.
class findline : public browserscreen {
protected:
    void SetUp() override {
        browserscreen::SetUp();
        // The facts are shared by the tests, so they are emptied here and again in TearDown.
        setfactsdb.clear();
        addgame("alpha", "Alpha Mission");
        addgame("pacman", "Pac-Man (Midway)");
        addgame("puckman", "Puck Man");
        addgame("puckmod", "Puck Man (modified)", false);
        addgame("zaxxon", "Zaxxon");
        // alpha is left out on purpose: the title bar test needs a set without facts. An empty
        // parent makes a set a parent itself, and puckmod's maker "bootleg" keeps it out of a
        // search for namco.
        for (auto [name, parent, maker] : {std::tuple{"pacman", "puckman", "Namco (Midway license)"},
                                           std::tuple{"puckman", "", "Namco"},
                                           std::tuple{"puckmod", "puckman", "bootleg"},
                                           std::tuple{"zaxxon", "", "Sega"}}) {
            setfacts facts;
            facts.name = name;
            facts.cloneof = parent;
            facts.manufacturer = maker;
            facts.year = "1980";
            facts.driver = setstatus::good;
            setfactsdb.add(facts);
        }
    }
    void TearDown() override {
        setfactsdb.clear();
        browserscreen::TearDown();
    }

    // The titles in the order shown. The list fills rows 2 to 22, and blank rows are skipped, so
    // the size of the result is the number of games on the page.
    std::vector<std::string> lines() const {
        std::vector<std::string> shown;
        for (int row = 2; row <= 22; ++row)
            if (!listline(row).empty()) shown.push_back(listline(row));
        return shown;
    }
    std::string bottom() const { return screen.text(0, 23, 40); }
    // The counter with its total, without the frame before it.
    std::string countertext() const {
        // Stops at column 37 because column 38 is frame again: with it the last line character
        // would stand behind the counter and the result would be empty. In "/pUck", frame,
        // "0002/0002 of 5" the text after the last frame character is the counter. Without any
        // frame character, npos + 1 is 0 and the whole text is returned.
        std::string text = screen.text(1, 23, 37);
        return text.substr(text.find_last_of('\xC4') + 1);
    }
};

TEST_F(findline, TypingNarrowsTheListAndReturnKeepsIt) {
    // Case does not matter, so "pUck" finds both Puck Man titles. Pac-Man stays out although its
    // parent is puckman: the parent's name is not searched.
    browsewith({'/', 'p', 'U', 'c', 'k', enter, scan::down});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Puck Man", "Puck Man (modified)"}));
    EXPECT_EQ(barrow(), 3);  // Down moved among the games shown
    EXPECT_EQ(bottom().substr(1, 5), "/pUck");
    // Position of the bar, games shown, then the size of the whole list, which appears only while
    // the list is narrowed.
    EXPECT_EQ(countertext(), "0002/0002 of 5");
    EXPECT_NE(screen.row(0).find("2 of 5 games shown"), std::string::npos);
}

TEST_F(findline, EveryWordMustBeFoundInTitleNameOrMaker) {
    // The two words may be found in different places: Pac-Man has "namco" in its maker and "man"
    // in its title. Puck Man (modified) has "man" but not "namco", and is left out.
    browsewith({'/', 'n', 'a', 'm', 'c', 'o', ' ', 'm', 'a', 'n', enter});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Pac-Man (Midway)", "Puck Man"}));
}

TEST_F(findline, EscapeInTheFieldShowsEveryGameAgain) {
    // "zax" leaves Zaxxon alone with the bar on it. Escape brings back all five games, and the bar
    // stays on it as the fifth.
    browsewith({'/', 'z', 'a', 'x', escape});
    EXPECT_EQ(lines().size(), 5u);
    EXPECT_EQ(countertext(), "0005/0005");  // still on the game found
    EXPECT_EQ(bottom().substr(1, 4), std::string(4, '\xC4'));  // the frame is whole again
    EXPECT_EQ(screen.row(0).find("games shown"), std::string::npos);
}

TEST_F(findline, SlashOnANarrowedListEditsTheSameWords) {
    // The field opens again with "puck" in it. Three backspaces leave "p", and "ac" makes it
    // "pac", which only pacman has.
    browsewith({'/', 'p', 'u', 'c', 'k', enter, '/', backspace, backspace, backspace, 'a', 'c', enter});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Pac-Man (Midway)"}));
}

TEST_F(findline, TheSelectedGameStaysSelectedWhereItIsStillShown) {
    // Two Downs from Alpha Mission select Puck Man, the third game. In the narrowed list it is the
    // second, so the bar has to follow the game and not the row number.
    browsewith({scan::down, scan::down, '/', 'm', 'a', 'n', enter});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Pac-Man (Midway)", "Puck Man", "Puck Man (modified)"}));
    EXPECT_EQ(listline(barrow()), "Puck Man");
}

TEST_F(findline, NothingFoundSaysHowToShowGamesAgain) {
    browsewith({'/', 'q', 'q', enter});
    // barrow() gives 0 when no row carries the bar.
    EXPECT_EQ(barrow(), 0);
    EXPECT_EQ(countertext(), "0000/0000 of 5");
    EXPECT_EQ(listline(11), "No game is shown:");
}

TEST_F(findline, TypeAheadAndTheEndsWorkOnTheGamesShown) {
    // After Return the letters belong to type-ahead and no longer to the find line: "pu" passes
    // over Pac-Man and stops at Puck Man.
    browsewith({'/', 'm', 'a', 'n', enter, 'P', 'U'});
    EXPECT_EQ(listline(barrow()), "Puck Man");
    // The words found stay in force in the next run, so the end of the list is Puck Man (modified)
    // and not Zaxxon.
    browsewith({scan::ctrlend});
    EXPECT_EQ(listline(barrow()), "Puck Man (modified)");
    browsewith({scan::ctrlhome});
    EXPECT_EQ(listline(barrow()), "Pac-Man (Midway)");
    browsewith({platform::key::ctrle});
    EXPECT_EQ(listline(barrow()), "Puck Man (modified)");
    browsewith({platform::key::ctrla});
    EXPECT_EQ(listline(barrow()), "Pac-Man (Midway)");
}

TEST_F(findline, AKeyOfTheListLeavesTheFieldAndActs) {
    // No Return is needed: Down closes the field, keeps the two games found and moves the bar from
    // the first to the second.
    browsewith({'/', 'p', 'u', 'c', 'k', scan::down});
    EXPECT_EQ(listline(barrow()), "Puck Man (modified)");
}

TEST_F(findline, AnEmptyDatabaseSaysThatF2FillsIt) {
    // Takes away the five games of SetUp, as this test needs an empty list. Its message differs
    // from the one shown when words find nothing.
    resetgamedb();
    browsewith({});
    EXPECT_EQ(listline(11), "The list is empty:");
    EXPECT_EQ(listline(12), "F2 adds the emulator's games.");
    EXPECT_EQ(screen.text(29, 23, 9), "0000/0000");
}

TEST_F(findline, TheTitleBarNamesTheSelectedSetsFacts) {
    // The third game is puckman. Its line is put together from year, maker and status, where
    // setstatus::good is shown as "working".
    browsewith({scan::down, scan::down});
    EXPECT_NE(screen.row(0).find("1980, Namco, working"), std::string::npos);
    browsewith({scan::ctrlhome});  // a set the facts do not know keeps the program's line
    EXPECT_NE(screen.row(0).find("an arcade emulator front-end"), std::string::npos);
}

TEST_F(findline, PlusShowsAParentsClonesAndMinusFoldsThemFromAClone) {
    sidesettings.taketext("view_clones=folded\n");
    browsewith({scan::down});
    // Folded clones have no line of their own; the parent's title ends in their number instead.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha Mission", "Puck Man +2", "Zaxxon"}));
    // Down goes from Alpha Mission to the parent. Once unfolded its +2 turns into -2, and the
    // clones follow directly below it, each led by a dot.
    browsewith({scan::down, '+'});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha Mission", "Puck Man -2", "\xFA Pac-Man (Midway)",
                                                 "\xFA Puck Man (modified)", "Zaxxon"}));
    // Row 5 holds puckmod, the unavailable clone. The dot's column depends on where the title is
    // centred, so it is searched for, and a miss must stop the test before the value is used as a
    // column.
    std::size_t modified = screen.row(5).find('\xFA');
    ASSERT_NE(modified, std::string::npos);
    EXPECT_EQ(screen.attr(static_cast<int>(modified), 5), unavailableattr);  // a clone keeps its availability's colour
    // Three Downs reach the second clone. Folding takes its line away, so the bar moves up to the
    // parent.
    browsewith({scan::down, scan::down, scan::down, '-'});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha Mission", "Puck Man +2", "Zaxxon"}));
    EXPECT_EQ(listline(barrow()), "Puck Man +2");
}

}  // namespace
}  // namespace browsertests

namespace browsertests {
namespace {

// The view chosen with "\" orders the list and is kept in kiralo.cfg.
TEST_F(browserscreen, TheViewsDialogOrdersTheListAndKeepsTheView) {
    // Set names and titles run in opposite orders, so a list by name is Gamma, Beta, Alpha and
    // cannot be mistaken for one by title.
    addgame("zeta", "Alpha");
    addgame("beta", "Beta");
    addgame("alpha", "Gamma");
    // Four Downs reach the line for the order, and three Rights step it to the set name. Escape
    // closes the dialog and keeps the choice.
    browsewith({'\\', platform::scan::down, platform::scan::down, platform::scan::down, platform::scan::down,
                platform::scan::right, platform::scan::right,
                platform::scan::right, platform::key::escape});
    EXPECT_EQ(listline(2), "Gamma");
    EXPECT_EQ(listline(3), "Beta");
    EXPECT_EQ(listline(4), "Alpha");
    std::optional<std::string> kept = platform::readfile("kiralo.cfg");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "view_order=name\n");  // the settings left at their defaults add no line
}

}  // namespace
}  // namespace browsertests
