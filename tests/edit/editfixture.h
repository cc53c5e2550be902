// A fresh screen, database and folder for the dialog tests, with helpers
// to put games in the database and to look at the screen in the middle of
// a dialog.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "db/gamedb.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace edittest {

using platform::key::backspace;
using platform::key::enter;
using platform::key::escape;

// Runs the check when the scripted keys run out, then types the keys
// given to it (so a test can look at the screen while a dialog waits).
struct pause {
    static inline std::function<void(platform::faketerminal&)> check;
    static bool run(platform::faketerminal& terminal) {
        if (!check) return false;
        auto once = std::move(check);
        check = nullptr;
        once(terminal);
        return true;
    }
};

class dialogtest : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        clearscreen(0x07);
        screen.onempty = pause::run;
    }
    void TearDown() override {
        EXPECT_FALSE(pause::check) << "the dialog ended before the check could look";
        pause::check = nullptr;
        screentest::TearDown();
    }

    // Appends a game whose option block is filled with mark (slot 16 'y').
    int putgame(const char* name, const char* title, unsigned char mark) {
        int index = gamedata::addgame({.name = name, .title = title});
        for (int slot = 0; slot < optionslots; ++slot) gamedb.options[index][slot] = mark;
        gamedb.options[index][availslot] = 'y';
        return index;
    }
    int find(const char* name) const {
        for (int i = 0; i < gamedb.count; ++i)
            if (std::strcmp(gamedb.records[i].name, name) == 0) return i;
        return -1;
    }
    // Types keys: ordinary ones as given, extended ones as 0 and the scan code.
    void press(std::initializer_list<platform::scriptkey> codes) { screen.keys(codes); }

    tempfolder folder;
};

}  // namespace edittest
