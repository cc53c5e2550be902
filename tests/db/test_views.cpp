// The list a view, the find line's words and the folding make of the game table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/gamedb.h"
#include "db/settings.h"
#include "db/setfacts.h"
#include "db/views.h"
#include "support/gamedata.h"

namespace {

// Fills the game table and the facts with seven invented games and checks which of them shownlist
// shows, and in what order. The fixture turns each setting into a game and its facts and then has
// the list made again. The tests change the view, the find words or the folding and compare the
// names of the lines. Games are meant by their number in the table and lines by their position in
// the list, and the two agree only in the whole view.
struct setting {
    std::string name, title, parent;
    std::string year, manufacturer;
    setstatus driver = setstatus::good;
    std::string genre;
    bool mature = false;
    int players = 1, rotate = 0;
    std::string controls = "joy";
    bool available = true;
};

// The games in table order (byte order of titles, as the file is sorted), with their facts.
const std::vector<setting> collection = {
    {"beta", "Beta", "", "1979", "bally", setstatus::imperfect, "Maze / Collect", false, 1, 90, "dial"},
    {"alpha1", "alpha One", "", "1981", "Atari", setstatus::good, "Shooter / Flying", false, 2, 0, "joy"},
    {"pacman", "Pac-Man (Midway)", "puckman", "1980", "Namco (Midway license)", setstatus::good,
     "Maze / Collect", false, 2, 90, "joy"},
    {"puckman", "Puck Man", "", "1980", "Namco", setstatus::good, "Maze / Collect", false, 2, 90, "joy"},
    {"puckmod", "Puck Man (modified)", "puckman", "1981", "bootleg", setstatus::preliminary, "Maze", false, 2, 90,
     "joy", false},
    {"strip", "Strip Show", "", "198?", "unknown", setstatus::good, "Casino / Cards", true, 1, 0, "joy,buttons"},
    {"zzz", "Zero Facts", "missing", "", "", setstatus::unknown, "", false, 0, -1, ""},
};

// After SetUp a game's number is its place in collection: 0 beta, 1 alpha1, 2 pacman, 3 puckman, 4
// puckmod, 5 strip, 6 zzz. The tests use these numbers directly, so a game put in between would
// change their meaning.
class views : public ::testing::Test {
protected:
    void SetUp() override {
        resetgamedb();
        setfactsdb.clear();
        for (const setting& s : collection) {
            int game = gamedata::addgame({.name = s.name, .title = s.title});
            gamedb.options[game][availslot] = s.available ? 'y' : 'n';
            // This game gets no facts at all, only a parent in its own record, and that parent is
            // not in the table. It shows what each view does with a game about which nothing is
            // known.
            if (s.name == "zzz") {
                setfield(gamedb.records[game].base, "missing");
                continue;
            }
            setfacts facts;
            facts.name = s.name;
            facts.cloneof = s.parent;
            facts.year = s.year;
            facts.manufacturer = s.manufacturer;
            facts.driver = s.driver;
            facts.genre = s.genre;
            facts.mature = s.mature;
            facts.players = s.players;
            facts.rotate = s.rotate;
            facts.controls = s.controls;
            setfactsdb.add(facts);
        }
        // Comes last, since the list is made from the table and the facts, and both must be filled
        // by then.
        shownlist.databasechanged();
    }
    void TearDown() override {
        setfactsdb.clear();
        resetgamedb();
    }

    // Goes from line to game number to name, so that the expected lists can be read without
    // counting.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < shownlist.size(); ++i) names.push_back(gamedb.records[shownlist.game(i)].name);
        return names;
    }
};

// Titles stand in byte order here, in which "Beta" comes before "alpha One" because capitals sort
// before small letters.
TEST_F(views, TheWholeViewIsTheTableInItsOwnOrder) {
    shownlist.setview({});
    EXPECT_EQ(shown(), (std::vector<std::string>{"beta", "alpha1", "pacman", "puckman", "puckmod", "strip", "zzz"}));
    EXPECT_FALSE(shownlist.narrowed());
    EXPECT_EQ(shownlist.positionof(3), 3);
}

// name also becomes part of the test's name, so it must be unique and made of letters and digits.
struct viewcase {
    const char* name;
    viewsettings view;
    std::vector<std::string> shown;
};

// Lets a failing case be printed by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const viewcase& c) { return out << c.name; }

// Starts from the default view, so a case states only what it changes. The parameter is a plain
// function pointer, which a lambda converts to only if it captures nothing.
viewsettings with(void (*change)(viewsettings&)) {
    viewsettings view;
    change(view);
    return view;
}

// In Playable, beta stays as imperfect, while puckmod is preliminary, zzz unknown and strip
// mature. Unknown facts do not pass a filter: zzz has rotate -1 and is neither vertical nor
// horizontal. By year, pacman and puckman share 1980 and fall back to their titles, and "198?"
// counts as unknown and goes to the end with the empty year. The manufacturer must match whole, so
// "Namco" leaves out the licensed pacman.
const viewcase viewcases[] = {
    // Any view but the whole one orders titles without regard to case and hides mature sets.
    {"TitlesWithoutCase", with([](viewsettings& v) { v.mature = true; }),
     {"alpha1", "beta", "pacman", "puckman", "puckmod", "strip", "zzz"}},
    {"AvailableOnly", with([](viewsettings& v) { v.availableonly = true; }), {"alpha1", "beta", "pacman", "puckman", "zzz"}},
    {"GoodOnly", with([](viewsettings& v) { v.working = workingchoice::good; }), {"alpha1", "pacman", "puckman"}},
    {"Playable", with([](viewsettings& v) { v.working = workingchoice::playable; }),
     {"alpha1", "beta", "pacman", "puckman"}},
    // A clone whose parent is not in the database counts as a parent.
    {"ParentsOnly", with([](viewsettings& v) { v.clones = clonechoice::parents; }), {"alpha1", "beta", "puckman", "zzz"}},
    {"GenreGroup", with([](viewsettings& v) { v.genre = "Maze"; }), {"beta", "pacman", "puckman", "puckmod"}},
    {"WholeGenre", with([](viewsettings& v) { v.genre = "Maze / Collect"; }), {"beta", "pacman", "puckman"}},
    {"MatureWhenAsked", with([](viewsettings& v) { v.genre = "Casino"; v.mature = true; }), {"strip"}},
    {"MatureHiddenElse", with([](viewsettings& v) { v.genre = "Casino"; }), {}},
    {"TwoPlayersOrMore", with([](viewsettings& v) { v.players = 2; }), {"alpha1", "pacman", "puckman", "puckmod"}},
    {"Vertical", with([](viewsettings& v) { v.orientation = orientationchoice::vertical; }),
     {"beta", "pacman", "puckman", "puckmod"}},
    {"Horizontal", with([](viewsettings& v) { v.orientation = orientationchoice::horizontal; }), {"alpha1"}},
    {"Control", with([](viewsettings& v) { v.control = "dial"; v.mature = true; }), {"beta"}},
    {"ControlAmongOthers", with([](viewsettings& v) { v.control = "buttons"; v.mature = true; }), {"strip"}},
    {"Years", with([](viewsettings& v) { v.yearfrom = 1980; v.yearto = 1980; }), {"pacman", "puckman"}},
    {"YearsFromOnly", with([](viewsettings& v) { v.yearfrom = 1981; }), {"alpha1", "puckmod"}},
    {"Manufacturer", with([](viewsettings& v) { v.manufacturer = "Namco"; }), {"puckman"}},
    {"ByYearUnknownLast", with([](viewsettings& v) { v.order = listorder::year; v.mature = true; }),
     {"beta", "pacman", "puckman", "alpha1", "puckmod", "strip", "zzz"}},
    {"ByManufacturerWithoutCase", with([](viewsettings& v) { v.order = listorder::manufacturer; v.mature = true; }),
     {"alpha1", "beta", "puckmod", "puckman", "pacman", "strip", "zzz"}},
    {"BySetName", with([](viewsettings& v) { v.order = listorder::name; v.availableonly = true; }),
     {"alpha1", "beta", "pacman", "puckman", "zzz"}},
};

class viewed : public views, public ::testing::WithParamInterface<viewcase> {};

TEST_P(viewed, ShowsTheGamesInOrder) {
    shownlist.setview(GetParam().view);
    EXPECT_EQ(shown(), GetParam().shown);
    // narrowed is about games left out, not about order: TitlesWithoutCase sorts differently but
    // shows all seven, so it is not narrowed.
    EXPECT_EQ(shownlist.narrowed(), GetParam().shown.size() < collection.size());
}

// Names each case after its row, where the default would be a bare number.
INSTANTIATE_TEST_SUITE_P(cases, viewed, ::testing::ValuesIn(viewcases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every word must be found, in any order and as part of a longer word. The parent is not searched:
// "PUCK" does not find pacman, although its parent is puckman.
TEST_F(views, TheWordsFindTitlesNamesAndMakersInAnyCase) {
    struct findcase {
        const char* words;
        std::vector<std::string> shown;
    };
    // "alpha1" can only match the set name, because the title is "alpha One". The empty text finds
    // everything, again in the order of the table.
    const findcase cases[] = {
        {"PUCK", {"puckman", "puckmod"}},
        {"man puck", {"puckman", "puckmod"}},
        {"  midway   pac ", {"pacman"}},       // a maker and a title word
        {"alpha1", {"alpha1"}},                // the set name
        {"namco", {"pacman", "puckman"}},
        {"man modi", {"puckmod"}},
        {"xyz", {}},
        {"", {"beta", "alpha1", "pacman", "puckman", "puckmod", "strip", "zzz"}},
    };
    for (const findcase& c : cases) {
        shownlist.setfind(c.words);
        EXPECT_EQ(shown(), c.shown) << '"' << c.words << '"';
    }
}

// Typing narrows from what was found, a deleted letter finds again.
TEST_F(views, TypingAndDeletingFindTheSameAsTheWholeWords) {
    // The order of the words matters, since shownlist carries its last result from one to the
    // next. The steps add a letter or a space, take one back, drop several at once, empty the line
    // and begin another word.
    for (const char* words : {"p", "pu", "puc", "puck", "puck ", "puck m", "puck mo", "puck m", "pu", "", "n", "na"}) {
        shownlist.setfind(words);
        std::vector<std::string> typed = shown();
        // A new list has no earlier result to narrow from, so it has to search the whole table and
        // serves as the measure.
        gamelist fresh;
        fresh.setview({});
        fresh.setfind(words);
        std::vector<std::string> whole;
        for (int i = 0; i < fresh.size(); ++i) whole.push_back(gamedb.records[fresh.game(i)].name);
        EXPECT_EQ(typed, whole) << '"' << words << '"';
    }
}

// The view lets alpha1, pacman and puckman through. puckmod also matches the word but is
// preliminary, so only puckman is left.
TEST_F(views, TheWordsNarrowAView) {
    viewsettings view;
    view.working = workingchoice::good;
    shownlist.setview(view);
    shownlist.setfind("puck");
    EXPECT_EQ(shown(), (std::vector<std::string>{"puckman"}));
    EXPECT_EQ(shownlist.foundcount(), 1);
}

TEST_F(views, FoldedClonesStandUnderTheirParent) {
    viewsettings view;
    view.clones = clonechoice::folded;
    view.mature = true;
    shownlist.setview(view);
    EXPECT_EQ(shown(), (std::vector<std::string>{"alpha1", "beta", "puckman", "strip", "zzz"}));
    // 3 is the number of puckman in the table, and the answer is its line. The check that follows
    // stops the test before a wrong line is used as an index.
    int parent = shownlist.positionof(3);
    ASSERT_EQ(parent, 2);
    EXPECT_EQ(shownlist[parent].clones, 2);
    EXPECT_FALSE(shownlist[parent].unfolded);
    EXPECT_EQ(shownlist.positionof(2), parent);  // a folded clone is found at its parent

    shownlist.unfold(3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"alpha1", "beta", "puckman", "pacman", "puckmod", "strip", "zzz"}));
    EXPECT_TRUE(shownlist[2].unfolded);
    EXPECT_TRUE(shownlist[3].clone);
    EXPECT_TRUE(shownlist[4].clone);
    EXPECT_EQ(shownlist.parentline(4), 2);
    EXPECT_EQ(shownlist.positionof(4), 4);

    shownlist.fold(3);
    // Folding takes the two clones away again, from 7 lines to 5.
    EXPECT_EQ(shown().size(), 5u);
}

// A clone whose parent the view leaves out stands alone.
TEST_F(views, AFilteredParentLeavesItsClonesStanding) {
    viewsettings view;
    view.clones = clonechoice::folded;
    // Only puckmod has this maker. Its parent puckman is by another and so falls out of the view.
    view.manufacturer = "bootleg";
    shownlist.setview(view);
    ASSERT_EQ(shown(), (std::vector<std::string>{"puckmod"}));
    // Without its parent in the view the line is marked neither as a clone nor as a parent with
    // clones.
    EXPECT_EQ(shownlist[0].clones, 0);
    EXPECT_FALSE(shownlist[0].clone);
}

// The find words outlast databasechanged: the list is made again with "puck" still in force, and
// the new game takes its place by title.
TEST_F(views, AGameAddedIsFoundWhenTheListIsMadeAgain) {
    shownlist.setfind("puck");
    gamedata::addgame({.name = "puckplus", .title = "Puck Plus"});
    shownlist.databasechanged();
    EXPECT_EQ(shown(), (std::vector<std::string>{"puckman", "puckmod", "puckplus"}));
}

TEST_F(views, TheViewIsKeptInTheSideFileAndComesBack) {
    // sidesettings is shared by the whole program, so keys left in it would mix with the view. It
    // is emptied again at the end for the same reason.
    sidesettings.taketext("");
    viewsettings view;
    view.availableonly = true;
    view.working = workingchoice::playable;
    view.clones = clonechoice::folded;
    view.genre = "Maze / Collect";
    view.players = 2;
    view.orientation = orientationchoice::vertical;
    view.control = "joy";
    view.yearfrom = 1979;
    view.yearto = 1985;
    view.manufacturer = "Namco";
    view.order = listorder::year;
    // putview only changes sidesettings in memory. Taking its text and reading it back stands in
    // for a save and a load, without a file.
    putview(view);
    std::string text = sidesettings.text();
    EXPECT_NE(text.find("view_order=year\n"), std::string::npos);
    EXPECT_NE(text.find("view_genre=Maze / Collect\n"), std::string::npos);
    sidesettings.taketext(text);
    EXPECT_EQ(keptview(), view);

    // Damaged values are the default, the others kept.
    sidesettings.taketext("view_order=sideways\nview_players=-3\nview_yearfrom=19x0\nview_available=yes\n");
    // Each key is judged by itself. "19x0" gives 0 and not the 19 it begins with, a negative
    // number of players gives 0, and the good view_available is kept beside them.
    viewsettings damaged = keptview();
    EXPECT_EQ(damaged.order, listorder::title);
    EXPECT_EQ(damaged.players, 0);
    EXPECT_EQ(damaged.yearfrom, 0);
    EXPECT_TRUE(damaged.availableonly);
    sidesettings.taketext("");
}

}  // namespace
