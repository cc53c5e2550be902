// The picture in its window on an X display (a private Xvfb), and the
// whole program's F6 with and without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "picturefixture.h"
#include "platform/picture/picture.h"
#include "support/gamedata.h"
#include "support/pngwriter.h"
#include "support/tmuxsession.h"
#include "support/xserver.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// The frame the window should show: colour 0 around the picture.
std::uint32_t expectedpixel(const pcximage& image, int x, int y, int left, int top) {
    int px = x - left, py = y - top;
    int colour = px >= 0 && py >= 0 && px < image.width && py < image.height ? image.pixels[py * image.width + px] : 0;
    const std::uint8_t* c = &image.palette[colour * 3];
    return static_cast<std::uint32_t>(c[0]) << 16 | c[1] << 8 | c[2];
}

// Pixels that differ by more than the 6 bits a colour the palette keeps.
int differingpixels(const windowimage& shot, const pcximage& image, int left, int top) {
    int differing = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t want = expectedpixel(image, x, y, left, top), got = shot.at(x, y);
            for (int shift : {0, 8, 16}) {
                int d = static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF);
                if (d > 4 || d < -4) {
                    ++differing;
                    break;
                }
            }
        }
    return differing;
}

// The window's picture once it shows the frame (or the last one taken).
std::optional<windowimage> waitforwindow(const std::string& display, const pcximage& image, int width, int height,
                                         int left, int top) {
    std::optional<windowimage> shot;
    for (int attempt = 0; attempt < 50; ++attempt) {
        shot = capturewindow(display, "KIRALO");
        if (shot && shot->width == width && shot->height == height &&
            differingpixels(*shot, image, left, top) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return shot;
}

// Xvfb is started for each test that needs it; a test is skipped only
// when it is not installed.
std::unique_ptr<xserver> startxserver() {
    if (!haveXvfb()) return nullptr;
    auto x = std::make_unique<xserver>();
    EXPECT_TRUE(x->running()) << "Xvfb is installed but did not start";
    return x;
}

struct windowcase {
    int width, height, unsafe;
    int modewidth, modeheight;
};

class picturewindow : public ::testing::TestWithParam<windowcase> {
protected:
    void SetUp() override {
        x = startxserver();
        if (!x) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(x->running());
        if (const char* d = std::getenv("DISPLAY")) saved = d;
        setenv("DISPLAY", x->display().c_str(), 1);
        resetgamedb();
        initscreen();
        started = true;
        screen.onempty = look;
        fs::create_directory("pcx");
        gamedata::addgame({.name = "pacman", .title = ""});
    }
    void TearDown() override {
        if (started) closescreen();
        if (saved) setenv("DISPLAY", saved->c_str(), 1);
        else unsetenv("DISPLAY");
        shot.reset();
    }

    // At the wait for a key: the window as it stands, then a key at the
    // terminal.
    static bool look(platform::faketerminal& terminal) {
        if (looked) return false;
        looked = true;
        shot = waitforwindow(display, image, want.modewidth, want.modeheight, left, top);
        terminal.type(" ");
        return true;
    }
    static inline std::optional<windowimage> shot;
    static inline bool looked = false;
    static inline std::string display;
    static inline pcximage image;
    static inline windowcase want;
    static inline int left = 0, top = 0;

    std::unique_ptr<xserver> x;
    std::optional<std::string> saved;
    bool started = false;
    tempfolder folder;
    platform::faketerminal screen;
};

TEST_P(picturewindow, WindowOfTheModesSizeShowsThePictureCentred) {
    ASSERT_TRUE(platform::graphicsdisplay());
    want = GetParam();
    image = patternpicture(want.width, want.height);
    display = x->display();
    left = (want.modewidth - want.width) / 2;
    top = (want.modeheight - want.height) / 2;
    looked = false;
    writebytes("pcx/pacman.pcx", pcxfile(image));
    gamedb.feoptions.unsafevidmodes = static_cast<unsigned char>(want.unsafe);
    showpicture(0);
    ASSERT_TRUE(looked) << "the viewer did not wait for a key";
    ASSERT_TRUE(shot) << "no window titled KIRALO";
    EXPECT_EQ(shot->width, want.modewidth);
    EXPECT_EQ(shot->height, want.modeheight);
    EXPECT_EQ(differingpixels(*shot, image, left, top), 0);
    EXPECT_FALSE(windowshown(display, "KIRALO"));
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(screen.cursorvisible);
}

INSTANTIATE_TEST_SUITE_P(Pictures, picturewindow,
                         ::testing::Values(windowcase{300, 220, 0, 320, 240}, windowcase{256, 256, 0, 320, 400},
                                           windowcase{256, 256, 1, 256, 256}),
                         [](const ::testing::TestParamInfo<windowcase>& info) {
                             const windowcase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                    (c.unsafe ? "unsafe" : "safe");
                         });

// The whole program in a terminal: F6 on the selected game.
class pictureendtoend : public ::testing::Test {
protected:
    void SetUp() override {
        writebytes(session.folder() / "kiralo.ini", gamedata::inifile({{"pacman", "Pac-Man"}}));
        fs::create_directory(session.folder() / "pcx");
        writebytes(session.folder() / "pcx" / "pacman.pcx", pcxfile(image));
    }
    pcximage image = patternpicture(300, 220);
    tmuxsession session;
};

TEST_F(pictureendtoend, F6OpensTheWindowAndAKeyInTheTerminalClosesIt) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    std::optional<windowimage> shot = waitforwindow(x->display(), image, 320, 240, 10, 10);
    ASSERT_TRUE(shot) << "no window titled KIRALO\n" << session.screentext();
    EXPECT_EQ(shot->width, 320);
    EXPECT_EQ(shot->height, 240);
    EXPECT_EQ(differingpixels(*shot, image, 10, 10), 0);
    session.press("Enter");
    for (int wait = 0; wait < 50 && windowshown(x->display(), "KIRALO"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(windowshown(x->display(), "KIRALO"));
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
    // Nothing of the graphics library reached the terminal.
    EXPECT_EQ(session.screentext().find("llegro"), std::string::npos) << session.screentext();
}

// Pictures: Terminal in kiralo.cfg: the picture in the terminal, no window
// on the display.
TEST_F(pictureendtoend, TerminalChosenDrawsInTheTerminalBesideADisplay) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    writebytes(session.folder() / "kiralo.cfg", "pictures=terminal\n");
    session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    ASSERT_TRUE(session.waitfor("\u2588")) << session.screentext();  // the picture's full blocks
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(windowshown(x->display(), "KIRALO"));
    session.press("Enter");
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
    EXPECT_EQ(readbytes(session.folder() / "kiralo.cfg"), "pictures=terminal\n");
}

// The title's red, as near as the window's palette holds it.
bool isred(std::uint32_t pixel) {
    return (pixel >> 16 & 0xFF) >= 0x80 && (pixel >> 8 & 0xFF) < 0x20 && (pixel & 0xFF) < 0x20;
}

// In the window, Right at the terminal steps to the next kind; the
// terminal's bottom row names it.
TEST_F(pictureendtoend, RightInTheWindowStepsToTheTitle) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    fs::create_directory(session.folder() / "titles");
    writebytes(session.folder() / "titles" / "pacman.png", pngfile(200, 100, [](int, int) { return 0xAA0000u; }));
    session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    ASSERT_TRUE(session.waitfor("Snapshot 1/1 - Left/Right")) << session.screentext();
    ASSERT_TRUE(waitforwindow(x->display(), image, 320, 240, 10, 10));
    session.press("Right");
    ASSERT_TRUE(session.waitfor("Title 1/1 - Left/Right")) << session.screentext();
    std::optional<windowimage> shot;
    for (int attempt = 0; attempt < 50; ++attempt) {
        shot = capturewindow(x->display(), "KIRALO");
        if (shot && shot->width == 256 && shot->height == 224 && isred(shot->at(128, 112))) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 256);
    EXPECT_TRUE(isred(shot->at(128, 112))) << std::hex << shot->at(128, 112);
    session.press("x");
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

// The graphics library's start puts in handlers that print a line on
// SIGTERM; the terminal's own handlers stand above them.
TEST_F(pictureendtoend, SigtermWithADisplayEndsQuietly) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    int pid = session.programpid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(std::system(("kill -TERM " + std::to_string(pid)).c_str()), 0);
    EXPECT_EQ(session.waitforexit(), 128 + 15);
    EXPECT_EQ(session.screentext().find("Shutting down"), std::string::npos) << session.screentext();
    EXPECT_EQ(session.settingsafter(), session.settingsbefore());
}

TEST_F(pictureendtoend, WithoutADisplayThePictureStandsInTheTerminal) {
    session.start(KIRALO_BINARY, {}, {"DISPLAY="});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    ASSERT_TRUE(session.waitfor("\u2580") || session.waitfor("\u2584")) << session.screentext();
    EXPECT_EQ(session.screentext().find("Pac-Man"), std::string::npos);
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    std::string back = session.screentext();
    EXPECT_EQ(back.find("\u2580"), std::string::npos) << back;
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

}  // namespace
