// Memory for the database tables: zeroed and writable to its last byte, in
// either kind, and a table in many blocks keeps every entry where it was
// written.
#include <gtest/gtest.h>

#include <cstring>

#include "db/gamedb.h"
#include "platform/tablememory.h"

namespace {

TEST(tablememory, BothKindsAreZeroedAndWritableToTheEnd) {
    for (bool large : {false, true}) {
        // Not a multiple of any page size.
        const std::size_t bytes = 4096 * 472 + 123;
        auto* memory = static_cast<unsigned char*>(platform::tablememory(bytes, large));
        ASSERT_NE(memory, nullptr) << large;
        std::size_t nonzero = 0;
        for (std::size_t at = 0; at < bytes; at += 997) nonzero += memory[at] != 0;
        nonzero += memory[bytes - 1] != 0;
        EXPECT_EQ(nonzero, 0u) << large;
        std::memset(memory, 0xa5, bytes);
        EXPECT_EQ(memory[bytes - 1], 0xa5) << large;
        platform::freetablememory(memory, bytes, large);
    }
}

TEST(tablememory, AReservedTableAndAGrownOneHoldTheSameEntries) {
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
