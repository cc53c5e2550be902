/*
 * Runs the chooser's box on the in-memory screen with scripted keys, then checks the index it
 * returns and the cells it leaves drawn. The keys are queued before choose() is called, since it
 * reads them until Return or Escape ends it. The scroll cases share one body and differ in their
 * keys, the item taken and the first item shown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "browser/chooser.h"
#include "support/screentest.h"

namespace {

using platform::keyscript;
using enum platform::scan;
using platform::key::enter;
using platform::key::escape;

// The box's rows: title, first and last item, the bottom frame with the count.
constexpr int titlerow = 4, firstrow = 6, lastrow = 21, bottomrow = 22;
constexpr int textcolumn = 20;

class choosertest : public screentest {
protected:
    // "Item 01" to "Item NN".
    static std::vector<std::string> numbered(int count) {
        std::vector<std::string> items;
        char text[16];
        for (int i = 1; i <= count; ++i) {
            // Two digits keep the texts at seven characters, the width the tests read back.
            // Numbers start at 1, so index 34 is "Item 35".
            std::snprintf(text, sizeof text, "Item %02d", i);
            items.emplace_back(text);
        }
        return items;
    }
};

struct scrollcase {
    keyscript keys;
    int chosen;
    int firstshown;  // the index of the item on the first row
};

class chooserscroll : public choosertest, public ::testing::WithParamInterface<scrollcase> {};

TEST_P(chooserscroll, TheWindowFollowsTheBarAndReturnTakesItsItem) {
    std::vector<std::string> items = numbered(40);
    screen.keys(GetParam().keys);
    screen.keys({enter});
    EXPECT_EQ(choose("TITLE", items, 2), GetParam().chosen);
    int first = GetParam().firstshown, chosen = GetParam().chosen;
    EXPECT_EQ(screen.text(textcolumn, firstrow, 7), items[static_cast<std::size_t>(first)]);
    // After one page down the bar is on item 18 and the window starts at 3, which gives 6 + 18 - 3
    // = 21, the last row.
    int barrow = firstrow + chosen - first;
    EXPECT_EQ(screen.text(textcolumn, barrow, 7), items[static_cast<std::size_t>(chosen)]);
    EXPECT_EQ(screen.attr(textcolumn, barrow), schemeattr(4));
    EXPECT_EQ(screen.attr(19, barrow), schemeattr(4));
    char count[32];
    std::snprintf(count, sizeof count, "%04d/0040", chosen + 1);
    EXPECT_EQ(screen.text(51, bottomrow, 9), count);
    EXPECT_EQ(screen.keysleft(), 0u);
}

// The bar starts at 2 and a page is 16 rows. Down at the end stays on 39, so a page up gives 23.
// Typed letters match whatever their case, and "2x", which begins no item, leaves the bar alone.
INSTANTIATE_TEST_SUITE_P(keys, chooserscroll,
                         ::testing::Values(scrollcase{{}, 2, 0}, scrollcase{{up, up, up, up}, 0, 0},
                                           scrollcase{{pgdn}, 18, 3}, scrollcase{{end}, 39, 24},
                                           scrollcase{{end, down, pgup}, 23, 23},
                                           scrollcase{{end, home}, 0, 0},
                                           scrollcase{{'i', 't', 'e', 'm', ' ', '3', '5'}, 34, 19},
                                           scrollcase{{'2', 'x'}, 2, 0}));

TEST_F(choosertest, LongTextsStayInsideTheBoxAndEscapeGivesNone) {
    std::vector<std::string> items = {"ANY", std::string(60, 'M')};
    screen.keys({down, escape});
    EXPECT_EQ(choose("MANUFACTURER", items, 0), -1);
    EXPECT_EQ(screen.text(34, titlerow, 12), "MANUFACTURER");
    // The 60 letters are cut to 40, in columns 20 to 59, leaving a blank before the frame at 61.
    EXPECT_EQ(screen.text(textcolumn, firstrow + 1, 40), std::string(40, 'M'));
    EXPECT_EQ(screen.text(60, firstrow + 1, 2), " \xB3");
    EXPECT_EQ(screen.ch(18, titlerow - 1), 0xDA);
    EXPECT_EQ(screen.ch(61, bottomrow), 0xD9);
    EXPECT_EQ(screen.text(textcolumn, lastrow, 5), "     ");
}

TEST_F(choosertest, NoItemsGiveNoneAtOnce) {
    EXPECT_EQ(choose("GENRE", {}, 0), -1);
    EXPECT_EQ(screen.keysleft(), 0u);
}

}  // namespace
