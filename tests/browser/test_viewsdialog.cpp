/*
 * Drives the view dialog with scripted keys on a fake screen, then checks editview's answer, the
 * settings left in the view and what was drawn. The fixture fills two stores, the game list and
 * setfactsdb, and this must happen before run: lines whose facts are missing are greyed and
 * skipped, which shifts where a count of Downs lands. run queues the keys, adds an Escape and
 * calls editview on the fixture's view, which a test may preset. The parameterised suites pair a
 * key script with the settings it should leave; the plain tests look at the drawing and the greyed
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/viewsdialog.h"
#include "db/setfacts.h"
#include "edit/dialogbox.h"
#include "edit/editfixture.h"

namespace {

using namespace edittest;
using platform::keyscript;
using enum platform::scan;

// The rows of the dialog's lines.
constexpr int availablerow = 5, workingrow = 6, genrerow = 8, yearsrow = 13, sortrow = 18, showallrow = 20;

// The round brackets pick the constructor that takes a count and a value. times must not be
// negative, as the cast would turn it into a huge count.
keyscript repeat(platform::scriptkey key, int times) {
    return keyscript(static_cast<std::size_t>(times), key);
}

// Puts the parts end to end, so named scripts and brace lists mix: join({repeat(down, 4),
// {right}}) gives four Downs and a Right.
keyscript join(std::initializer_list<keyscript> parts) {
    keyscript all;
    for (const keyscript& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One key for each character: typed("1989") is four key presses.
keyscript typed(std::string_view text) { return keyscript(text.begin(), text.end()); }

class viewsdialogtest : public dialogtest {
protected:
    // setfactsdb outlives a single test, so it is emptied here as well as in TearDown; facts left
    // by another test would ungrey lines.
    void SetUp() override {
        dialogtest::SetUp();
        setfactsdb.clear();
    }
    void TearDown() override {
        setfactsdb.clear();
        dialogtest::TearDown();
    }

    // The game record and the facts must carry the same name, which ties them together. Year and
    // controls are the same for each set, so only genre and manufacturer tell the sets apart.
    void addset(const std::string& name, const std::string& genre, const std::string& manufacturer) {
        gamedata::addgame({.name = name, .title = name});
        setfacts set;
        set.name = name;
        set.genre = genre;
        set.manufacturer = manufacturer;
        set.year = "1981";
        set.controls = "joy";
        setfactsdb.add(set);
    }
    // Each genre has a main part and a part after the slash, so three sets give six genre items;
    // with ANY the chooser lists seven.
    void addknownsets() {
        addset("pacman", "Maze / Collect", "Namco");
        addset("galaga", "Shooter / Flying Vertical", "Namco");
        addset("tecmobowl", "Sports / Football", "Tecmo");
    }

    // Runs the dialog on the keys, ended by Escape; gives what it answered.
    bool run(const keyscript& keys) {
        screen.keys(keys);
        // Escape goes last so that the dialog ends once the test's own keys are used up. A script
        // that leaves the chooser open would spend this Escape on the chooser.
        screen.keys({escape});
        return editview(view);
    }

    // Starts at the defaults; a test that needs another start sets fields before run, and editview
    // changes them in place.
    viewsettings view;
};

// Escape alone must leave the default view unchanged and give false. The box is then read back
// cell by cell, which works because the drawing stays on the fake screen after editview returns.
TEST_F(viewsdialogtest, BoxShowsEveryLineWithTheChosenWordsLit) {
    addknownsets();
    EXPECT_FALSE(run({}));
    const u8 box = schemeattr(1);
    struct shownline {
        int row;
        std::string text;
    };
    // Each text is compared from column 2 over its own length. The label, colon and blanks take 20
    // cells, so the first word of a line begins at column 22, the column the colour checks below
    // use.
    for (const shownline& line :
         std::vector<shownline>{{availablerow, "Available only   :  NO  YES"},
                                {workingrow, "Working          :  ALL  PLAYABLE  GOOD ONLY"},
                                {7, "Clones           :  ALL  PARENTS ONLY  FOLDED"},
                                {genrerow, "Genre            :  ANY"},
                                {9, "Mature sets      :  HIDDEN  SHOWN"},
                                {10, "Players          :  ANY  1+  2+  3+  4+"},
                                {11, "Screen           :  ANY  HORIZONTAL  VERTICAL"},
                                {12, "Controls         :  ANY"},
                                {14, "Manufacturer     :  ANY"},
                                {15, "ROMs             :  ANY  GOOD OR BEST  BAD  NOT CHECKED"},
                                {16, "Favourites only  :  NO  YES"},
                                {17, "Played           :  ANY  NEVER PLAYED"},
                                {sortrow, "Sort by          :  TITLE  YEAR  MANUFACTURER  SET NAME"},
                                {19, "Or by plays      :  MOST PLAYED  LONGEST PLAYED  LAST PLAYED"}})
        EXPECT_EQ(screen.text(2, line.row, static_cast<int>(line.text.size())), line.text)
            << "row " << line.row;
    // The years line is checked in pieces, because the two entry fields lie between the label and
    // the hint at column 37.
    EXPECT_EQ(screen.text(2, yearsrow, 20), "Years            :  ");
    EXPECT_EQ(screen.text(37, yearsrow, 12), "(empty: any)");
    EXPECT_EQ(screen.attr(22, yearsrow), 0);  // the empty field
    // Titles and hints are centred on 80 columns, starting at (80 - length) / 2: VIEW at 76 / 2 =
    // 38, SHOW ALL GAMES at 66 / 2 = 33.
    EXPECT_EQ(screen.text(38, 2, 4), "VIEW");
    EXPECT_EQ(screen.text(33, showallrow, 14), "SHOW ALL GAMES");
    EXPECT_EQ(screen.text(30, 21, 20), "LEFT/RIGHT TO CHANGE");
    EXPECT_EQ(screen.text(32, 22, 16), "RETURN TO CHOOSE");
    EXPECT_EQ(screen.text(32, 23, 16), "ESCAPE TO FINISH");
    EXPECT_EQ(screen.ch(0, 1), 0xDA);
    EXPECT_EQ(screen.ch(0, 3), 0xC3);
    EXPECT_EQ(screen.ch(79, 24), 0xD9);
    // The current line's choice in the marker colour, the others' in the highlight.
    EXPECT_EQ(screen.attr(22, availablerow), markercolour());
    // YES begins at column 26: 22, plus two letters of NO, plus two blanks. By the same count
    // PLAYABLE begins at 27, after the three letters of ALL.
    EXPECT_EQ(screen.attr(26, availablerow), box);
    EXPECT_EQ(screen.attr(22, workingrow), schemeattr(4));
    EXPECT_EQ(screen.attr(27, workingrow), box);
    EXPECT_EQ(screen.attr(22, genrerow), schemeattr(4));
    EXPECT_EQ(screen.attr(33, showallrow), schemeattr(4));  // the whole list is shown
}

// A key script with the view it should leave, written as a change to the defaults. A null expect
// means that the keys must leave the defaults.
struct choicecase {
    keyscript keys;
    void (*expect)(viewsettings&);  // the whole view changed to what the keys should give
    // Builds on a fresh default view, so the comparison also catches a key that changed a field
    // the case does not mention.
    viewsettings expected() const {
        viewsettings view;
        if (expect) expect(view);
        return view;
    }
};

class viewchoices : public viewsdialogtest, public ::testing::WithParamInterface<choicecase> {};

// The view starts at its defaults in each case, so the answer should be true just when the
// expected view is not whole. Right, right, left shows this: YES, still YES, then NO again, and
// the answer is false.
TEST_P(viewchoices, LeftAndRightChangeTheLineWithinItsWords) {
    addknownsets();
    bool changed = run(GetParam().keys);
    EXPECT_EQ(view, GetParam().expected());
    EXPECT_EQ(changed, !GetParam().expected().whole());
    // Nothing left means that the dialog read the closing Escape too and did not end early on one
    // of the case's own keys.
    EXPECT_EQ(screen.keysleft(), 0u);
}

// From the top the years take two Downs, one a field.
const keyscript tosort = repeat(down, 14);

// Downs are counted from Available only. Both directions stop at the ends: Up on the first line
// stays there, and six Rights on Players stop at 4+, four steps after ANY. In the play orders case
// the first Right takes YEAR; after Down, the next takes MOST PLAYED and the last LONGEST PLAYED.
// SHOW ALL GAMES resets the view but keeps the dialog open, so two Ups from there reach Sort by
// again, now back at TITLE.
INSTANTIATE_TEST_SUITE_P(
    keys, viewchoices,
    ::testing::Values(
        choicecase{{}, nullptr}, choicecase{{right}, [](viewsettings& v) { v.availableonly = true; }},
        choicecase{{right, right, left}, nullptr},
        choicecase{{up, left, down, right}, [](viewsettings& v) { v.working = workingchoice::playable; }},
        choicecase{{down, right, right, right}, [](viewsettings& v) { v.working = workingchoice::good; }},
        choicecase{{down, down, right, right}, [](viewsettings& v) { v.clones = clonechoice::folded; }},
        choicecase{join({repeat(down, 4), {right}}), [](viewsettings& v) { v.mature = true; }},
        choicecase{join({repeat(down, 5), {right, right}}), [](viewsettings& v) { v.players = 2; }},
        choicecase{join({repeat(down, 5), repeat(right, 6)}), [](viewsettings& v) { v.players = 4; }},
        choicecase{join({repeat(down, 6), {right, right, right}}),
                   [](viewsettings& v) { v.orientation = orientationchoice::vertical; }},
        choicecase{join({tosort, {right, right, right, right}}),
                   [](viewsettings& v) { v.order = listorder::name; }},
        // Letters, Tab and Return change nothing on a line of words.
        choicecase{join({tosort, {'x', 9, enter, right}}),
                   [](viewsettings& v) { v.order = listorder::year; }},
        // Down past the last line stays on it; Return there shows every game.
        choicecase{join({{right}, tosort, {right, down, down, down, enter}}), nullptr},
        choicecase{join({{right}, tosort, {right, down, down, down, enter, up, up, right}}),
                   [](viewsettings& v) { v.order = listorder::year; }},
        // The orders of plays on the line below light none of the line above.
        choicecase{join({tosort, {right, down, right, right}}),
                   [](viewsettings& v) { v.order = listorder::longestplayed; }},
        choicecase{join({repeat(down, 11), {right, right}}), [](viewsettings& v) { v.roms = romchoice::bad; }},
        choicecase{join({repeat(down, 12), {right, down, right}}),
                   [](viewsettings& v) {
                       // Twelve Downs cross eleven rows, the years taking two, and reach
                       // Favourites only; one more reaches Played. Both changes must survive
                       // together.
                       v.favouritesonly = true;
                       v.neverplayed = true;
                   }}));

// Keys pressed once the Genre line is reached, and the genre left afterwards; an empty genre is
// the ANY item.
struct genrecase {
    keyscript keys;
    std::string genre;
};

class genrechooser : public viewsdialogtest, public ::testing::WithParamInterface<genrecase> {};

// Passes Working and Clones to reach Genre. The count holds only while the facts are known, since
// greyed lines are skipped.
const keyscript togenre = repeat(down, 3);

// The view starts at Shooter, so the chooser opens with its bar on the fourth item. Two Downs from
// there land on Sports and one Up on Maze / Collect, while Escape leaves Shooter in place. Right
// opens the chooser as Return does, but Left and a letter do not.
TEST_P(genrechooser, TakesTheGenreUnderTheBar) {
    addknownsets();
    view.genre = "Shooter";
    run(join({togenre, GetParam().keys}));
    EXPECT_EQ(view.genre, GetParam().genre);
    EXPECT_EQ(screen.keysleft(), 0u);
}

// The chooser's items: ANY, Maze, Maze / Collect, Shooter,
// Shooter / Flying Vertical, Sports, Sports / Football.
INSTANTIATE_TEST_SUITE_P(
    keys, genrechooser,
    ::testing::Values(genrecase{{enter, down, down, enter}, "Sports"},
                      genrecase{{right, up, enter}, "Maze / Collect"}, genrecase{{enter, home, enter}, ""},
                      genrecase{{enter, end, enter}, "Sports / Football"},
                      genrecase{{enter, pgdn, pgup, enter}, ""},
                      genrecase{{enter, 'm', 'a', 'z', 'e', ' ', enter}, "Maze / Collect"},
                      genrecase{{enter, 's', 'p', enter}, "Sports"},
                      // A letter no item takes after the first starts afresh.
                      genrecase{{enter, 's', 'm', enter}, "Maze"},
                      genrecase{{enter, down, escape}, "Shooter"},
                      genrecase{{left, 'x', enter, home, enter}, ""}));

// Looks at the chooser while it is open, which a check after editview returns could not do, as the
// dialog has been drawn over it by then.
TEST_F(viewsdialogtest, GenreChooserListsTheGenresWithTheBarOnTheChosenOne) {
    addknownsets();
    view.genre = "Maze";
    // Called once the queued keys have run out with the chooser waiting. It must queue the rest
    // itself, or nothing would end the chooser and the dialog.
    pause::check = [](platform::faketerminal& shown) {
        EXPECT_EQ(shown.text(37, 4, 5), "GENRE");
        EXPECT_EQ(shown.text(20, 6, 3), "ANY");
        EXPECT_EQ(shown.text(20, 7, 4), "Maze");
        EXPECT_EQ(shown.text(20, 12, 17), "Sports / Football");
        // The seven items fill rows 6 to 12, so the row below the last one is blank.
        EXPECT_EQ(shown.text(20, 13, 5), "     ");
        EXPECT_EQ(shown.attr(20, 7), schemeattr(4));
        EXPECT_EQ(shown.attr(20, 6), schemeattr(1));
        // Maze is the second of the seven items, after ANY.
        EXPECT_EQ(shown.text(51, 22, 9), "0002/0007");
        // Down moves from Maze to Maze / Collect, Return takes it and Escape ends the dialog.
        shown.keys({down, enter, escape});
    };
    // Queued directly and not through run, whose added Escape would close the chooser before the
    // check could see it.
    screen.keys(join({togenre, {enter}}));
    EXPECT_TRUE(editview(view));
    EXPECT_EQ(view.genre, "Maze / Collect");
    EXPECT_EQ(screen.text(2, genrerow, 34), "Genre            :  Maze / Collect");
    // The dialog drawn again over the chooser.
    EXPECT_EQ(screen.text(2, 10, 39), "Players          :  ANY  1+  2+  3+  4+");
    EXPECT_EQ(screen.text(18, 4, 44), std::string(44, ' '));
}

// Keys pressed from the first year field on, and the two years left afterwards; 0 stands for an
// open end.
struct yearcase {
    keyscript keys;
    int from, to;
};

class yearfields : public viewsdialogtest, public ::testing::WithParamInterface<yearcase> {};

const keyscript toyears = repeat(down, 8);

// The first field starts at 1975 and the second empty, so the cases cover both editing a year and
// typing a new one. An open year must show as four blanks, not as a 0.
TEST_P(yearfields, TakeFourDigitsEachAndEmptyIsOpen) {
    addknownsets();
    view.yearfrom = 1975;
    run(join({toyears, GetParam().keys}));
    EXPECT_EQ(view.yearfrom, GetParam().from);
    EXPECT_EQ(view.yearto, GetParam().to);
    EXPECT_EQ(screen.text(22, yearsrow, 4), GetParam().from ? std::to_string(GetParam().from) : "    ");
    EXPECT_EQ(screen.keysleft(), 0u);
}

// In the third case two Backspaces leave 19, the x is ignored and 8 and 0 make 1980; Return moves
// on to the second field. In the fourth the 5 of 12345 finds the field full, giving 1234, and Up,
// Backspace and 9 turn 1975 into 1979.
INSTANTIATE_TEST_SUITE_P(
    keys, yearfields,
    ::testing::Values(yearcase{{}, 1975, 0}, yearcase{repeat(backspace, 4), 0, 0},
                      yearcase{join({repeat(backspace, 2), typed("8x0"), {enter}, typed("1989")}), 1980,
                               1989},
                      yearcase{join({{enter}, typed("12345"), {up, backspace, '9'}}), 1979, 1234},
                      // From below the second field comes first.
                      yearcase{join({{down, down, up}, typed("1990"), {up, up}}), 1975, 1990}));

// Only a game record is added, with no facts. The first Down therefore skips Working and lands on
// Clones, and the next three reach Favourites only, Played and Sort by.
TEST_F(viewsdialogtest, WithoutTheEmulatorsFactsTheirLinesAreGreyAndPassedOver) {
    gamedata::addgame({.name = "pacman", .title = "Pac-Man"});
    // Clones, then Favourites only and Played, which need no facts, then Sort by.
    EXPECT_TRUE(run({down, right, right, down, down, down, right}));
    EXPECT_EQ(view.clones, clonechoice::folded);
    EXPECT_FALSE(view.favouritesonly);
    EXPECT_EQ(view.order, listorder::year);
    EXPECT_FALSE(view.availableonly);
    EXPECT_EQ(screen.text(2, workingrow, 47), "Working          :  (needs the emulator's list)");
    EXPECT_EQ(screen.text(2, genrerow, 38), "Genre            :  (needs catver.ini)");
    EXPECT_NE(screen.attr(2, workingrow), schemeattr(1));
    // A greyed line has one colour for label and note alike, unlike a usable line, whose chosen
    // word stands out.
    EXPECT_EQ(screen.attr(2, workingrow), screen.attr(22, workingrow));
    EXPECT_EQ(screen.attr(2, availablerow), schemeattr(1));
}

// The set has facts but an empty genre, so Working can be used while Genre and Mature sets are
// skipped.
TEST_F(viewsdialogtest, FactsWithoutGenresLeaveOnlyTheGenreLinesGrey) {
    addset("pacman", "", "Namco");
    // The third Down lands on Players, where Right gives 1+. The two Returns do nothing on a line
    // of words, so no chooser opens and the manufacturer stays empty.
    EXPECT_TRUE(run({down, down, down, right, enter, enter}));
    EXPECT_EQ(view.players, 1);  // Down from Clones went past Genre and Mature sets
    EXPECT_EQ(view.manufacturer, "");
    EXPECT_EQ(screen.text(22, genrerow, 18), "(needs catver.ini)");
    EXPECT_EQ(screen.text(22, 14, 3), "ANY");
}

}  // namespace
