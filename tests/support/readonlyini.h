// A database of games in memory beside a kiralo.ini that may not be
// written (its write bits cleared), for the tests of a refused save, and
// the check that the save left the old file, and nothing else, in the
// folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/gamedata.h"
#include "support/tempfolder.h"

class readonlyini {
protected:
    // Pre: the current folder is the test's own.
    void makereadonlyini() const {
        gamedata::fillgamedb(gamedata::generategames(20, 9));
        writebytes("kiralo.ini", old);
        namespace fs = std::filesystem;
        fs::permissions("kiralo.ini", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    // Only the old file, unchanged, and nothing else in the folder.
    void expectuntouched() const {
        EXPECT_EQ(readbytes("kiralo.ini"), old);
        int entries = 0;
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            ++entries;
            EXPECT_EQ(e.path().filename(), "kiralo.ini");
        }
        EXPECT_EQ(entries, 1);
    }
    const std::string old = gamedata::inifile(gamedata::generategames(3, 4));
};
