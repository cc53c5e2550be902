// The row a terminal of 24 rows leaves out: named by the screen in front,
// kept with a saved screen and given back with it.
#include "support/screentest.h"

namespace {

class sparerow : public screentest {};

TEST_F(sparerow, TheTitleBarRowUnlessAScreenNamesAnother) {
    EXPECT_EQ(screen.sparerow, 0);
    setsparerow(23);
    EXPECT_EQ(screen.sparerow, 23);
    setsparerow(0);
    EXPECT_EQ(screen.sparerow, 0);
}

TEST_F(sparerow, PopscreenGivesBackTheRowOfTheSavedScreen) {
    pushscreen();
    setsparerow(3);
    EXPECT_EQ(screen.sparerow, 3);
    popscreen();
    EXPECT_EQ(screen.sparerow, 0);

    setsparerow(23);
    pushscreen();
    setsparerow(3);
    popscreen();
    EXPECT_EQ(screen.sparerow, 23);
    setsparerow(0);
}

}  // namespace
