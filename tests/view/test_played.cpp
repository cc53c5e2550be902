// F5's line of the plays, from kiralo.own's figures.
#include <gtest/gtest.h>

#include "db/owngames.h"
#include "view/played.h"

namespace {

struct playedcase {
    int plays;
    std::int64_t seconds;
    const char* line;
};

class played : public ::testing::TestWithParam<playedcase> {
protected:
    // The table is global, so it starts empty for each case; plays left from another would raise
    // the count.
    void SetUp() override { owngames = owngamestable(); }
    void TearDown() override { owngames = owngamestable(); }
};

TEST_P(played, SaysHowOftenHowLongAndWhenLast) {
    // The first play carries the whole time and the others add 0, so the total stays the same for
    // any count; with 0 plays nothing is recorded.
    for (int i = 0; i < GetParam().plays; ++i)
        owngames.recordplay("pacman", i == 0 ? GetParam().seconds : 0, "2027-01-01 14:02:05");
    EXPECT_EQ(playedline("pacman"), GetParam().line);
}

// 60 s is where minutes take over from seconds. The last total, 12359 s, shows leftover seconds
// dropped, not rounded up to 26 min.
INSTANTIATE_TEST_SUITE_P(
    figures, played,
    ::testing::Values(playedcase{0, 0, "Never played"},
                      playedcase{1, 45, "Played once, 45 s in all, last on 2027-01-01 14:02"},
                      playedcase{2, 60, "Played 2 times, 1 min in all, last on 2027-01-01 14:02"},
                      playedcase{12, 3 * 3600 + 25 * 60 + 59, "Played 12 times, 3 h 25 min in all, last on 2027-01-01 14:02"}));

}  // namespace
