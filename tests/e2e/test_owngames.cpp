// The user's own games in the real program on a real terminal: * marks and
// unmarks, the game left off comes back at the next start, a run of
// Debian's own emulator (/usr/games/mame) is counted, and its own
// favorites.ini follows KIRALO's marks and gives its own. kiralo.ini is
// never changed by any of it. HOME is a folder of the test's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "support/waituntil.h"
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
    EXPECT_EQ(readbytes(s.folder() / "kiralo.cfg"), "lastgame=xevious\nlastrow=4\n");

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

// The shell's words that set $w to the emulator's window, and fail when
// there is none.
std::string emulatorwindowid(const std::string& display) {
    return "w=$(DISPLAY=" + display + " xdotool search --name 'MAME' | head -1) && [ -n \"$w\" ]";
}

// A key the user presses in the emulator's window, held a moment as a hand
// would (the emulator reads the keyboard's state, not its events); false
// when there is no window to press it in.
bool presskey(const std::string& display, const std::string& key) {
    std::string x = "DISPLAY=" + display + " xdotool ";
    std::string command = emulatorwindowid(display) + " && " + x + "windowfocus $w && " +
                          x + "keydown --window $w " + key + " && sleep 0.15 && " + x + "keyup --window $w " + key +
                          " && sleep 0.4";
    return std::system(command.c_str()) == 0;
}

// The emulator's window as it stands now, as xwd writes it into that file;
// empty when there is no such window.
std::string emulatorwindow(const std::string& display, const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    std::string command = emulatorwindowid(display) + " && DISPLAY=" + display + " xwd -silent -id $w -out '" +
                          file.string() + "' 2> /dev/null";
    return std::system(command.c_str()) == 0 && fs::exists(file) ? readbytes(file) : "";
}

// "Add To Favorites" in the emulator's own menu during a run: the emulator
// writes its file, and after the run the list shows the mark.
TEST_F(realowngames, AFavouriteMarkedInTheEmulatorsMenuShowsAfterTheRun) {
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    gameentry pong = real("pong", "Pong (Rev E) [TTL]");
    pong.extra = "-window -nomaximize -video soft -sound none -skip_gameinfo -seconds_to_run 60";
    writegames(s, {pong});
    const std::string ini = readbytes(s.folder() / "kiralo.ini");
    start(s);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    EXPECT_FALSE(marked(s, 0));
    s.press("Enter");
    std::string find = emulatorwindowid(x->display());
    ASSERT_TRUE(waituntil([&] { return std::system(find.c_str()) == 0; })) << "no window of the emulator";
    // The keys go in once the emulator runs: pong's ball moves, so two
    // pictures of its window differ (on a loaded machine that may take a
    // while after the window appears).
    fs::path shot = home() / "window.xwd";
    std::string last;
    auto running = [&] {
        std::string now = emulatorwindow(x->display(), shot);
        bool moved = !last.empty() && !now.empty() && now != last;
        last = now;
        return moved;
    };
    ASSERT_TRUE(waituntil(running, 30000)) << "the emulator draws nothing";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The menu: Tab; from its first line Up goes round to the last, "Close
    // Menu", then "Select New System", "About MAME" and "Add To Favorites".
    for (const char* key : {"Tab", "Up", "Up", "Up", "Up", "Return"}) ASSERT_TRUE(presskey(x->display(), key)) << key;
    fs::path favorites = s.folder() / "ui/favorites.ini";
    EXPECT_TRUE(waituntil([&] { return fs::exists(favorites); }, 10000));
    EXPECT_EQ(fileof(favorites), pongfavorite);
    // Escape closes the menu if it is still open, and ends the emulator.
    for (int tries = 0; tries < 3 && std::system(find.c_str()) == 0; ++tries) presskey(x->display(), "Escape");
    ASSERT_TRUE(waituntil([&] { return s.screentext().find("Pong (Rev E)") != std::string::npos && marked(s, 0); }, 70000))
        << s.screentext();
    EXPECT_NE(fileof(s.folder() / "kiralo.own").find("\npong             * 1 "), std::string::npos);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"), ini);
}

}  // namespace
