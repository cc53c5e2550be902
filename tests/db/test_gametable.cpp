// A game table in many blocks keeps every entry where it was written, and
// its new entries are zeroed.
#include <gtest/gtest.h>

#include <string>

#include "db/gamedb.h"

namespace {

TEST(gametable, AReservedTableAndAGrownOneHoldTheSameEntries) {
    gametable<gamerecord> reserved, grown;
    const int count = 2 * gametable<gamerecord>::blockentries + 7;
    reserved.reserve(count);
    for (int i = 0; i < count; ++i) {
        setfield(reserved[i].name, "g" + std::to_string(i));
        setfield(grown[i].name, "g" + std::to_string(i));
        reserved[i].optindex = grown[i].optindex = i;
    }
    for (int i = 0; i < count; i += 409) {
        EXPECT_STREQ(reserved[i].name, grown[i].name);
        EXPECT_EQ(reserved[i].optindex, i);
        EXPECT_EQ(reserved[i].title[0], 0);
    }
    EXPECT_STREQ(reserved[count - 1].name, ("g" + std::to_string(count - 1)).c_str());
    // Beyond what was reserved the table still grows, its new entries zeroed.
    EXPECT_EQ(reserved[count + 5000].name[0], 0);
    reserved.clear();
    EXPECT_EQ(reserved[3].name[0], 0);
}

}  // namespace
