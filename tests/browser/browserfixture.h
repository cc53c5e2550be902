// A main screen on the in-memory display, a database filled in memory, and
// readers for what the screen shows.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/optionpages.h"
#include "db/gamedb.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace browsertests {

// The scheme-0 attributes the tests look for.
constexpr unsigned char normalattr = 0x1F, frameattr = 0x1E, highlight = 0x4E;
constexpr unsigned char unavailableattr = 0x1C, unavailablebar = 0x4C;

class browserscreen : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        optionpage = 1;
    }

    // Adds a game at the end of the list (callers add in title order).
    int addgame(const std::string& name, const std::string& title, bool available = true) {
        int i = gamedata::addgame({.name = name, .title = title});
        gamedb.options[i][availslot] = available ? 'y' : 'n';
        return i;
    }

    // Games "Game 000" and on, named game000 and on.
    void addnumbered(int n) {
        char name[16], title[16];
        for (int i = 0; i < n; ++i) {
            std::snprintf(name, sizeof name, "game%03d", i);
            std::snprintf(title, sizeof title, "Game %03d", i);
            addgame(name, title);
        }
    }

    // Runs the main loop on the keys, ended by Escape.
    void browsewith(const platform::keyscript& codes) {
        screen.keys(codes);
        screen.keys({platform::key::escape});
        browse();
    }

    // The screen row that carries the selection bar, or 0 when none shows.
    int barrow() const {
        for (int row = 2; row <= 22; ++row) {
            unsigned char a = screen.attr(1, row);
            if (a == highlight || a == unavailablebar) return row;
        }
        return 0;
    }
    // The title on a list line, without the centring blanks.
    std::string listline(int row) const {
        std::string text = screen.text(1, row, 38);
        std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    std::string counter() const { return screen.text(29, 23, 9); }

    tempfolder folder;
};

// An extended key, times over.
inline platform::keyscript repeat(platform::scan code, int times) {
    return platform::keyscript(static_cast<std::size_t>(times), code);
}

// The screens shown whenever the program waits for a key that has not been
// scripted yet; each such wait then gets the next batch of keys.
struct waitsnapshots {
    static inline std::vector<std::array<unsigned char, platform::screenbytes>> screens;
    static inline std::vector<platform::keyscript> batches;

    static void install(platform::faketerminal& t, std::vector<platform::keyscript> keybatches) {
        screens.clear();
        batches = std::move(keybatches);
        t.onempty = [](platform::faketerminal& term) {
            screens.push_back(term.cells());
            if (screens.size() > batches.size()) return false;
            term.keys(batches[screens.size() - 1]);
            return true;
        };
    }
    static unsigned char attr(std::size_t shot, int col, int row) {
        return screens.at(shot)[(row * 80 + col) * 2 + 1];
    }
    static std::string text(std::size_t shot, int col, int row, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += static_cast<char>(screens.at(shot)[(row * 80 + col + i) * 2]);
        return out;
    }
};

}  // namespace browsertests
