/*
 * Checks that isownfolder knows the program's folders in any letter case, and matches whole names
 * only, never the empty one.
 */
#include <gtest/gtest.h>

#include "db/ownfolders.h"

TEST(ownfolders, NamesTheProgramsFoldersInAnyLetterCase) {
    for (const char* name : {"roms", "SAMPLES", "Hi", "cfg", "pcx", "settings", "NVRAM", "snap", "dats",
                             "history", "hiscore"})
        EXPECT_TRUE(isownfolder(name)) << name;
    for (const char* name : {"pacman", "rom", "romss", "", "hi2", "pcx.zip"})
        EXPECT_FALSE(isownfolder(name)) << name;
}
