// A test of the database file works in a fresh temporary folder, with the
// fake terminal in place and the database at its built-in values.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

class dbtest : public ::testing::Test {
protected:
    void SetUp() override { resetgamedb(); }

    // Writes the bytes as kiralo.ini and reads them with readini.
    readoutcome load(std::string_view bytes) {
        writebytes("kiralo.ini", bytes);
        return readini(bytes);
    }


    std::string savedfile() {
        EXPECT_TRUE(writeini());
        return readbytes("kiralo.ini");
    }

    tempfolder folder;
    platform::faketerminal terminal;
};

// The codes of a block in the order the option line holds them.
inline std::string filecodes(const gameoptions& block) {
    static const int order[optionslots] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    std::string s;
    for (int slot : order) s += static_cast<char>(block[slot]);
    return s;
}
