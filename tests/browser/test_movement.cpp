/*
 * Plays scripted keys into the game list and checks which title tops the list, which row the bar
 * is on and what the counter reads. Each table row fills the list with numbered games, joins its
 * key presses into one script and runs the browser once over it. A separate test at the end
 * follows the bar onto an unavailable game and off it.
 */
#include <utility>

#include "browserfixture.h"

namespace browsertests {
namespace {

using platform::scan::down;
using platform::scan::pgdn;
using platform::scan::pgup;
using platform::scan::up;

struct movecase {
    const char* name;
    int games;
    std::vector<std::pair<platform::scan, int>> presses;  // key, times
    const char* toptitle;                      // on the first list line
    int row;                                   // of the bar; 0 when none shows
    // Position of the selected game, counted from 1, then the number of games.
    const char* counter;
};

std::ostream& operator<<(std::ostream& out, const movecase& c) { return out << c.name; }

// The list shows 21 games, on rows 2 to 22. Four PgDn among 100 games reach index 4 * 21 = 84,
// counter 0085; the top stops at 100 - 21 = 79, so the bar is on row 2 + 84 - 79 = 7.
const movecase movecases[] = {
    {"EmptyTableIgnoresEveryMove", 0, {{down, 2}, {up, 1}, {pgdn, 1}, {pgup, 1}}, "", 0, "0000/0000"},
    {"UpAtTheTopDoesNothing", 10, {{up, 3}}, "Game 000", 2, "0001/0010"},
    {"DownStopsOnTheLastOfTen", 10, {{down, 12}}, "Game 000", 11, "0010/0010"},
    {"PgDnPastTheEndOfTenSelectsTheLast", 10, {{pgdn, 1}}, "Game 000", 11, "0010/0010"},
    {"PgUpOnTheFirstPageSelectsTheFirst", 10, {{down, 5}, {pgup, 1}}, "Game 000", 2, "0001/0010"},
    {"PgDnWithTwentyOneKeepsTheTop", 21, {{pgdn, 1}}, "Game 000", 22, "0021/0021"},
    {"DownStopsOnRow22WithTwentyOne", 21, {{down, 25}}, "Game 000", 22, "0021/0021"},
    {"DownOnRow22Scrolls", 100, {{down, 21}}, "Game 001", 22, "0022/0100"},
    {"UpOnRow2ScrollsBack", 100, {{down, 25}, {up, 21}}, "Game 004", 2, "0005/0100"},
    {"PgDnBringsGame21ToTheFirstLine", 100, {{pgdn, 1}}, "Game 021", 2, "0022/0100"},
    {"PgDnNearTheEndShowsTheLastPage", 100, {{pgdn, 4}}, "Game 079", 7, "0085/0100"},
    {"PgDnPastTheEndSelectsTheLast", 100, {{pgdn, 5}}, "Game 079", 22, "0100/0100"},
    {"DownAtTheVeryEndDoesNothing", 100, {{pgdn, 5}, {down, 2}}, "Game 079", 22, "0100/0100"},
    {"PgUpKeepsTheRow", 100, {{down, 25}, {up, 12}, {pgup, 1}}, "Game 000", 10, "0009/0100"},
    {"PgUpGoesBackTwentyOne", 100, {{pgdn, 3}, {down, 3}, {pgup, 1}}, "Game 042", 5, "0046/0100"},
};

class movement : public browserscreen, public ::testing::WithParamInterface<movecase> {};

TEST_P(movement, PositionAndCounter) {
    const movecase& c = GetParam();
    addnumbered(c.games);
    platform::keyscript codes;
    for (auto [code, times] : c.presses) {
        platform::keyscript more = repeat(code, times);
        codes.insert(codes.end(), more.begin(), more.end());
    }
    browsewith(codes);
    EXPECT_EQ(listline(2), c.toptitle);
    EXPECT_EQ(barrow(), c.row);
    EXPECT_EQ(counter(), c.counter);
    // A browser that left early would leave keys in the script.
    EXPECT_EQ(screen.keysleft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(cases, movement, ::testing::ValuesIn(movecases),
                         [](const auto& info) { return std::string(info.param.name); });

// Galaga is the second game, so its line is row 3. The bar must cover columns 1 to 38 and give all
// of them back.
TEST_F(browserscreen, TheBarOnAnUnavailableGameAndOffIt) {
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga", false);
    addgame("xevious", "Xevious");
    browsewith({down});
    EXPECT_EQ(screen.attr(1, 3), unavailablebar);
    EXPECT_EQ(screen.attr(38, 3), unavailablebar);
    screen.keys({down, down, platform::key::escape});
    browse();  // from the first game again, over Galaga and off it
    for (int column = 1; column <= 38; ++column) EXPECT_EQ(screen.attr(column, 3), unavailableattr);
    EXPECT_EQ(screen.attr(1, 4), highlight);
}

}  // namespace
}  // namespace browsertests
