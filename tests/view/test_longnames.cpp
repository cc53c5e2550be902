// A set name of the emulator's own 16 characters in the viewers' look-ups:
// its picture loose, in the picture archive, as today's snapshot loose or
// packed, a clone's falling back to its base game's; its block in
// gamelist.txt and its entry in history.xml.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "picturefixture.h"
#include "support/pngwriter.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// Lays out picture or text files under a 16-character game name, runs a viewer, and checks what
// the screen held at the first key wait. The picture cases come from a table: each one's place
// function writes its files, then showpicture runs and the centre cell must be a blue block. The
// information tests swap in their own key hook, inforows::take, which copies the rows before it
// types a key. Both text files put a decoy with the name's first 15 characters ahead of the real
// entry, so a look-up that cuts the name short finds the wrong text.
const std::string longname = "buggyboyjr_sound";  // 16 characters
const std::string longbase = "snk_bbusters_spr";

std::string bluepcx() { return pcxfile(plainpicture(320, 200, pcblue)); }
std::string bluepng() {
    return pngfile(320, 240, [](int, int) { return pcblue; });
}

struct picturecase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* label;
    // Kept as a function because the table is built before any test runs; the files are written
    // only when the test body calls it.
    std::function<void()> place;
    bool clone;  // shown for "clonegame", a clone of longbase
};

class longnamepictures : public viewertest, public ::testing::WithParamInterface<picturecase> {};

TEST_P(longnamepictures, AreFoundUnderTheWholeName) {
    // A clone gets a short name of its own and the long one only as its base, so a picture filed
    // under longbase can be reached only through the base game.
    int game = gamedata::addgame({.name = GetParam().clone ? "clonegame" : longname,
                                  .title = "Long",
                                  .base = GetParam().clone ? longbase : "!none"});
    GetParam().place();
    showpicture(game);
    ASSERT_TRUE(firstwait::cells) << "the viewer did not wait for a key";
    EXPECT_EQ(firstwait::row(8).find("No Picture Available"), std::string::npos) << firstwait::row(8);
    EXPECT_EQ(firstwait::ch(40, 12), fullblock);
    // Attribute 1 is blue on black, the colour both bluepcx and bluepng are filled with.
    EXPECT_EQ(firstwait::attr(40, 12), 1);
}

INSTANTIATE_TEST_SUITE_P(
    places, longnamepictures,
    ::testing::Values(
        picturecase{"loosepcx", [] { writebytes("pcx/" + longname + ".pcx", bluepcx()); }, false},
        picturecase{"pcxzip",
                    [] {
                        fs::create_directories("packing");
                        writebytes("packing/" + longname + ".pcx", bluepcx());
                        zip("pcx/pcx.zip", "packing", longname + ".pcx");
                        // Leaves the archive as the only copy of the picture.
                        fs::remove_all("packing");
                    },
                    false},
        picturecase{"loosepng", [] {
                        fs::create_directories("snap");
                        writebytes("snap/" + longname + ".png", bluepng());
                    }, false},
        picturecase{"snapzip",
                    [] {
                        // In the archive the picture sits in a folder with the game's name, as
                        // 0000.png, where the loose case names the file itself after the game.
                        fs::create_directories("packing/" + longname);
                        writebytes("packing/" + longname + "/0000.png", bluepng());
                        zip("snap.zip", "packing", longname + "/0000.png");
                        fs::remove_all("packing");
                    },
                    false},
        picturecase{"basegamespng", [] {
                        // Nothing is written for "clonegame" itself, so a picture on the screen
                        // proves the step to the base game.
                        fs::create_directories("snap/" + longbase);
                        writebytes("snap/" + longbase + "/0000.png", bluepng());
                    }, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The information screen's rows as they stood at its first key wait.
struct inforows {
    static inline std::vector<std::string> rows;
    static bool take(platform::faketerminal& terminal) {
        // Only the first wait is kept; later calls leave the rows alone and return false without
        // typing a key.
        if (!rows.empty()) return false;
        for (int row = 0; row < 25; ++row) rows.push_back(terminal.row(row));
        terminal.type(" ");
        return true;
    }
};

class longnameinfo : public viewertest {
protected:
    void SetUp() override {
        viewertest::SetUp();
        // The rows are static and outlive a test; left filled, they would make take return at once
        // and the next test would read old text.
        inforows::rows.clear();
        screen.onempty = inforows::take;
        game = gamedata::addgame({.name = longname, .title = "Long"});
    }
    // Also false when no rows were captured, so an EXPECT_FALSE on it needs a check beside it that
    // the screen was reached.
    bool shows(const std::string& text) {
        for (const std::string& row : inforows::rows)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
    int game = 0;
};

// The name column of the old table holds ten letters: a longer name runs
// past the 80 characters the screen shows of its line.
TEST_F(longnameinfo, GamelistTableLineAndBlock) {
    // Within 80 characters both lines show the name as "buggyboyjr", so the Hi Save column, No
    // here and Yes in the real line, tells which one was picked.
    const std::string decoy =
        "| Buggy Boy Jr Sound   |  Yes   |  Yes   |  Yes   |  No    |  No    | buggyboyjr_soun |";
    const std::string tableline =
        "| Buggy Boy Jr Sound   |  Yes   |  Yes   |  Yes   |  Yes   |  No    | " + longname + " |";
    writebytes("gamelist.txt",
               "| Game Name            |Playable| Colors | Sound  |Hi Save |Cocktail|   Name   |\n"
               "|----------------------|--------|--------|--------|--------|--------|----------|\n" +
                   decoy + "\n" + tableline + "\n"
                   "\n"
                   "Cut (\"buggyboyjr_soun\")\n"
                   "=======================\n"
                   "Not this one.\n"
                   "\n"
                   "Buggy Boy Jr Sound (\"" + longname + "\")\n"
                   "==================================\n"
                   "Drive over the flags.\n");
    showgameinfo(game);
    ASSERT_EQ(inforows::rows.size(), 25u);
    // The real line is 88 characters long: 69 up to the name column, a space, 16 for the name and
    // 2 to close.
    EXPECT_EQ(inforows::rows[2], tableline.substr(0, 80));
    EXPECT_EQ(inforows::rows[3], std::string(80, ' '));
    EXPECT_EQ(inforows::rows[4].substr(0, 39), "Buggy Boy Jr Sound (\"" + longname + "\")");
    EXPECT_EQ(inforows::rows[6].substr(0, 21), "Drive over the flags.");
    EXPECT_FALSE(shows("Not this one."));
}

TEST_F(longnameinfo, HistoryEntry) {
    writebytes("history.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<history>\n"
               "\t<entry>\n\t\t<systems><system name=\"buggyboyjr_soun\"/></systems>\n"
               "\t\t<text>\nNot this one.\n\t\t</text>\n\t</entry>\n"
               "\t<entry>\n\t\t<systems><system name=\"" + longname + "\"/></systems>\n"
               "\t\t<text>\nBuggy Boy Junior's sound board.\n\t\t</text>\n\t</entry>\n"
               "</history>\n");
    showgameinfo(game);
    EXPECT_TRUE(shows("Buggy Boy Junior's sound board."));
    EXPECT_FALSE(shows("Not this one."));
}

}  // namespace
