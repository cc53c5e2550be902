// The graphics plugin is loaded when a picture is first shown, not at
// start-up; without it the picture stands in the terminal, after a word
// that says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "picturefixture.h"
#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "support/gamedata.h"
#include "support/pngwriter.h"
#include "support/tmuxsession.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// Linux lists a process's mapped files here, its shared libraries among them. If the list cannot
// be opened the result is an empty string, in which no library is found, so a caller that checks
// for absence must first find one that is surely there.
std::string mappedfiles(int pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

class lazygraphics : public ::testing::Test {
protected:
    // The game list and the picture have to be in place before a test starts the program, which
    // SetUp leaves to the tests because they run different copies with different displays.
    void SetUp() override {
        writebytes(session.folder() / "kiralo.ini", gamedata::inifile({{"pacman", "Pac-Man"}}));
        fs::create_directory(session.folder() / "pcx");
        writebytes(session.folder() / "pcx" / "pacman.pcx", pcxfile(patternpicture(300, 220)));
    }
    tmuxsession session;
};

TEST_F(lazygraphics, StartingLoadsNoGraphicsLibraryAndTheFirstPictureLoadsThePlugin) {
    session.start(KIRALO_BINARY, {}, {"DISPLAY="});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    int pid = session.programpid();
    ASSERT_GT(pid, 0);
    std::string atstart = mappedfiles(pid);
    // Proves that the list was really read; without it the three absence checks below would also
    // pass on an empty text.
    ASSERT_NE(atstart.find("libc.so"), std::string::npos) << atstart;
    EXPECT_EQ(atstart.find("liballeg"), std::string::npos) << atstart;
    EXPECT_EQ(atstart.find("libX11"), std::string::npos) << atstart;
    EXPECT_EQ(atstart.find("kiralo-graphics"), std::string::npos) << atstart;
    session.press("F6");
    // Which of the two half blocks appears depends on the picture, so either will do. Waiting for
    // one also ensures that the libraries are listed only after the picture has been drawn.
    ASSERT_TRUE(session.waitfor("\u2580") || session.waitfor("\u2584")) << session.screentext();
    std::string after = mappedfiles(pid);
    EXPECT_NE(after.find("kiralo-graphics.so"), std::string::npos) << after;
    EXPECT_NE(after.find("liballeg"), std::string::npos) << after;
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

// A copy of the program with no plugin beside it (nor in ../lib/kiralo).
TEST_F(lazygraphics, WithoutThePluginF6SaysSoAndShowsThePictureInTheTerminal) {
    fs::path alone = session.folder() / "bin";
    fs::create_directory(alone);
    fs::copy_file(KIRALO_BINARY, alone / "kiralo");
    // A display is named this time, and still the picture is expected in the terminal.
    session.start((alone / "kiralo").string(), {}, {"DISPLAY=:99"});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    ASSERT_TRUE(session.waitfor("could not be loaded")) << session.screentext();
    EXPECT_NE(session.screentext().find("kiralo-graphics.so"), std::string::npos) << session.screentext();
    // The message waits for a key of its own: this one leads on to the picture, and the next one
    // back to the list.
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("\u2580") || session.waitfor("\u2584")) << session.screentext();
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    // Said once a run: the next picture comes at once.
    session.press("F6");
    ASSERT_TRUE(session.waitfor("\u2580") || session.waitfor("\u2584")) << session.screentext();
    // Checked once the blocks are on the screen, so an absent message cannot merely be one that
    // has yet to come.
    EXPECT_EQ(session.screentext().find("could not be loaded"), std::string::npos) << session.screentext();
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

class missingplugin : public viewertest {
protected:
    void SetUp() override {
        viewertest::SetUp();
        // Points the loader at a file that does not exist. The setting is made through a free
        // function and would outlive the fixture, so TearDown replaces it.
        platform::usegraphicsplugin((fs::current_path() / "nothing-here.so").string());
    }
    void TearDown() override {
        platform::usegraphicsplugin("");
        viewertest::TearDown();
    }
};

TEST_F(missingplugin, TheFaultNamesThePluginAndThePictureIsStillDecoded) {
    writebytes("pcx/pacman.pcx", pcxfile(plainpicture(320, 240, pcblue)));
    platform::picture image;
    ASSERT_EQ(platform::loadpcx("pcx/pacman.pcx", image), platform::pcxverdict::readable);
    // Asks for the display before reading the fault, which names kiralo-graphics.so although the
    // path set above ends in another name.
    EXPECT_FALSE(platform::graphicsdisplay());
    EXPECT_NE(platform::graphicsfault().find("kiralo-graphics.so"), std::string::npos) << platform::graphicsfault();
    ASSERT_EQ(image.width, 320);
    EXPECT_EQ(image.pixels[0], 1);
    // The palette holds three bytes a colour, red, green and blue. Colour 1 starts at byte 3, so
    // its blue is byte 5, and that is 0xAA for pcblue. PCX is thus decoded without the plugin,
    // unlike PNG.
    EXPECT_EQ(image.palette[3 + 2], 0xAA);
}

// PNG pictures are decoded by the plugin: without it, F6 says why.
TEST_F(missingplugin, PngSnapshotSaysThePluginIsMissing) {
    // The fixture makes the pcx folder but not this one, where the PNG snapshot is found.
    fs::create_directories("snap");
    writebytes("snap/pacman.png", pngfile(4, 3, [](int, int) { return 0x0000AAu; }));
    showpicture(0);
    // Must stop the test if no screen was kept, since row() and attr() read the optional without
    // checking it.
    ASSERT_TRUE(firstwait::cells);
    EXPECT_NE(firstwait::row(8).find("PNG pictures are read by the graphics plugin"), std::string::npos);
    EXPECT_NE(firstwait::row(9).find("kiralo-graphics.so, which could not be loaded."), std::string::npos);
    EXPECT_EQ(firstwait::attr(0, 0), schemeattr(5));
}

}  // namespace
