// The user's own games in the real program on a real terminal: * marks and
// unmarks, the game left off comes back at the next start, a run of
// Debian's own emulator (/usr/games/mame) is counted, and its own
// favorites.ini follows KIRALO's marks and gives its own. kiralo.ini is
// never changed by any of it. HOME is a folder of the test's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "support/xserver.h"

namespace {

namespace fs = std::filesystem;
using gamedata::gameentry;

constexpr const char* realemulator = "/usr/games/mame";
const std::string vertical = "\u2502";  // the list frame's bar

// What the emulator 0.251 wrote after "Add To Favorites" in its menu
// during a run of pong, byte for byte.
const std::string pongfavorite =
    "\xEF\xBB\xBF[ROOT_FOLDER]\n[Favorite]\n\npong\nPong (Rev E) [TTL]\n\n\n\n0\n\npong\n\n\n\n1\n\n\n\n1\n";
// Its entry for breakout, of the same shape.
const std::string breakoutentry = "breakout\nBreakout [TTL]\n\n\n\n0\n\nbreakout\n\n\n\n1\n\n\n\n1\n";

bool waituntil(const std::function<bool()>& done, int milliseconds = 30000) {
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string fileof(const fs::path& path) { return fs::exists(path) ? readbytes(path) : ""; }

class owngamesrun : public ::testing::Test {
protected:
    tmuxsession s;
    std::unique_ptr<xserver> x;
    fs::path home() const { return s.folder().parent_path() / (s.folder().filename().string() + "-home"); }

    void SetUp() override { fs::create_directories(home()); }
    void TearDown() override { fs::remove_all(home()); }

    // Rescanning off: every game is available without its ROMs.
    void writegames(tmuxsession& session, const std::vector<gameentry>& games) {
        writebytes(session.folder() / "kiralo.ini", gamedata::inifile(games, "0y0n01"));
    }
    void start(tmuxsession& session) {
        std::vector<std::string> environment = {"HOME=" + home().string(), "PATH=/usr/bin:/bin",
                                                "TMPDIR=" + home().string()};
        if (x) environment.push_back("DISPLAY=" + x->display());
        session.start(KIRALO_BINARY, {}, environment);
    }
    // Does list line k show the favourite's marker?
    static bool marked(tmuxsession& session, int k) {
        return session.screen()[2 + k].rfind(vertical + "*", 0) == 0;
    }
    // The next start, in a folder of its own holding this one's files.
    void carryfiles(tmuxsession& next) {
        for (const auto& entry : fs::directory_iterator(s.folder()))
            fs::copy(entry.path(), next.folder() / entry.path().filename(), fs::copy_options::recursive);
    }
};

gameentry nowhere(const std::string& name, const std::string& title) {
    gameentry g{name, title};
    g.exe = "noemulator";
    return g;
}

TEST_F(owngamesrun, StarMarksAndUnmarksAndTheNextStartSelectsTheGameLeftOff) {
    writegames(s, {nowhere("asteroid", "Asteroids"), nowhere("galaga", "Galaga"), nowhere("xevious", "Xevious")});
    const std::string ini = readbytes(s.folder() / "kiralo.ini");
    start(s);
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    s.press("Down");
    s.type("*");
    ASSERT_TRUE(waituntil([&] { return marked(s, 1); })) << s.screentext();
    EXPECT_FALSE(marked(s, 0));
    EXPECT_TRUE(waituntil([&] { return fileof(s.folder() / "kiralo.own").find("\ngalaga           * 0 0 -\n") != std::string::npos; }));
    s.type("*");
    ASSERT_TRUE(waituntil([&] { return !marked(s, 1); })) << s.screentext();
    EXPECT_TRUE(waituntil([&] { return fileof(s.folder() / "kiralo.own").find("galaga") == std::string::npos; }));
    s.press("Down");
    s.type("*");
    ASSERT_TRUE(waituntil([&] { return marked(s, 2); })) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"), ini);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.cfg"), "lastgame=xevious\n");

    tmuxsession next;
    carryfiles(next);
    start(next);
    ASSERT_TRUE(next.waitfor("Xevious")) << next.screentext();
    EXPECT_TRUE(marked(next, 2));
    // The selection is Xevious again: * unmarks it.
    next.type("*");
    ASSERT_TRUE(waituntil([&] { return !marked(next, 2); })) << next.screentext();
    next.press("Escape");
    EXPECT_EQ(next.waitforexit(), 0);
    EXPECT_EQ(fileof(next.folder() / "kiralo.own").find("xevious"), std::string::npos);
    EXPECT_EQ(readbytes(next.folder() / "kiralo.ini"), ini);
}

class realowngames : public owngamesrun {
protected:
    void SetUp() override {
        owngamesrun::SetUp();
        ASSERT_TRUE(fs::exists(realemulator)) << "these tests need Debian's mame package";
        x = std::make_unique<xserver>();
        ASSERT_TRUE(x->running()) << "these tests need Xvfb";
    }
    static gameentry real(const std::string& name, const std::string& title) {
        gameentry g{name, title};
        g.exe = "mame";
        g.extra = "-video none -sound none -seconds_to_run 2";
        std::string line = gamedata::builtincodes;
        line[19] = 'y';   // Extra Opt
        g.codes = line;
        return g;
    }
};

TEST_F(realowngames, ARunOfPongCountsOnePlayOfAboutTwoSeconds) {
    writegames(s, {real("pong", "Pong (Rev E) [TTL]")});
    const std::string ini = readbytes(s.folder() / "kiralo.ini");
    start(s);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Enter");
    fs::path own = s.folder() / "kiralo.own";
    ASSERT_TRUE(waituntil([&] { return fileof(own).find("pong") != std::string::npos; }, 60000)) << s.screentext();
    std::smatch line;
    std::string text = fileof(own);
    ASSERT_TRUE(std::regex_search(text, line, std::regex("\npong +- 1 (\\d+) (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d):\\d\\d\n")))
        << text;
    int seconds = std::stoi(line[1].str());
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 10);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("F5");
    std::string played = "Played once, " + line[1].str() + " s in all, last on " + line[2].str();
    EXPECT_TRUE(s.waitfor(played)) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"), ini);
}

// Breakout is marked in the emulator's own file; pong is marked in KIRALO
// and reaches that file as the emulator itself writes it.
TEST_F(realowngames, FavouritesGoBothWaysWithTheEmulatorsOwnFile) {
    writegames(s, {real("breakout", "Breakout [TTL]"), real("pong", "Pong (Rev E) [TTL]")});
    const std::string ini = readbytes(s.folder() / "kiralo.ini");
    fs::create_directories(s.folder() / "ui");
    writebytes(s.folder() / "ui/favorites.ini", pongfavorite.substr(0, pongfavorite.find("pong\n")) + breakoutentry);
    start(s);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Down");
    s.type("*");
    ASSERT_TRUE(waituntil([&] { return marked(s, 0) && marked(s, 1); })) << s.screentext();
    EXPECT_EQ(readbytes(s.folder() / "ui/favorites.ini"),
              pongfavorite.substr(0, pongfavorite.find("pong\n")) + breakoutentry + pongfavorite.substr(pongfavorite.find("pong\n")));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);

    // Unmarked in KIRALO at the next start, pong leaves the emulator's file.
    tmuxsession next;
    carryfiles(next);
    start(next);
    ASSERT_TRUE(next.waitfor("Pong (Rev E)")) << next.screentext();
    EXPECT_TRUE(marked(next, 0));
    EXPECT_TRUE(marked(next, 1));
    next.type("*");
    ASSERT_TRUE(waituntil([&] { return !marked(next, 1); })) << next.screentext();
    EXPECT_EQ(readbytes(next.folder() / "ui/favorites.ini"), pongfavorite.substr(0, pongfavorite.find("pong\n")) + breakoutentry);
    next.press("Escape");
    EXPECT_EQ(next.waitforexit(), 0);
    EXPECT_EQ(readbytes(next.folder() / "kiralo.ini"), ini);
}

}  // namespace
