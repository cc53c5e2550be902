// The picture in its window on an X display (a private Xvfb), and the
// whole program's F6 with and without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "picturefixture.h"
#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "support/gamedata.h"
#include "support/pngwriter.h"
#include "support/tmuxsession.h"
#include "support/waituntil.h"
#include "support/xserver.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// What the window should show at (x, y), as 0xRRGGBB.
using framefunction = std::function<std::uint32_t(int x, int y)>;

// A PCX picture's frame: its palette's colour 0 around the picture.
framefunction pcxframe(const pcximage& image, int left, int top) {
    return [&image, left, top](int x, int y) {
        int px = x - left, py = y - top;
        int colour =
            px >= 0 && py >= 0 && px < image.width && py < image.height ? image.pixels[py * image.width + px] : 0;
        const std::uint8_t* c = &image.palette[colour * 3];
        return static_cast<std::uint32_t>(c[0]) << 16 | c[1] << 8 | c[2];
    };
}

// A picture of its own colours (as a PNG holds them), black around it.
framefunction ownframe(const std::function<std::uint32_t(int x, int y)>& colour, int width, int height, int left,
                       int top) {
    return [colour, width, height, left, top](int x, int y) {
        int px = x - left, py = y - top;
        return px >= 0 && py >= 0 && px < width && py < height ? colour(px, py) : 0u;
    };
}

// A window of 256 colours keeps 6 bits of each of a palette's colours.
constexpr int palettetolerance = 4;

// Pixels whose red, green or blue differs from the frame's by more than
// the tolerance.
int differingpixels(const windowimage& shot, const framefunction& frame, int tolerance) {
    int differing = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t want = frame(x, y), got = shot.at(x, y);
            for (int shift : {0, 8, 16}) {
                int d = static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF);
                if (d > tolerance || d < -tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    return differing;
}

// The window's picture once it shows the frame (or the last one taken).
std::optional<windowimage> waitforwindow(const std::string& display, const framefunction& frame, int width,
                                         int height, int tolerance) {
    return waitforshot(display, "KIRALO", [&](const windowimage& shot) {
        return shot.width == width && shot.height == height && differingpixels(shot, frame, tolerance) == 0;
    });
}

// The different colours in a part of the window.
std::size_t coloursin(const windowimage& shot, int left, int top, int width, int height) {
    std::set<std::uint32_t> colours;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) colours.insert(shot.at(x, y));
    return colours.size();
}

// Xvfb is started for each test that needs it; a test is skipped only
// when it is not installed.
std::unique_ptr<xserver> startxserver(int depth = 24) {
    if (!haveXvfb()) return nullptr;
    auto x = std::make_unique<xserver>(depth);
    EXPECT_TRUE(x->running()) << "Xvfb is installed but did not start";
    return x;
}

// F6 in the program's own process with the window on a private display;
// at the wait for a key the window is taken as it stands.
class windowtest : public ::testing::Test {
protected:
    void SetUp() override {
        x = startxserver(depth);
        if (!x) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(x->running());
        if (const char* d = std::getenv("DISPLAY")) saved = d;
        setenv("DISPLAY", x->display().c_str(), 1);
        // The library starts anew on this display, whatever it saw before.
        platform::endgraphics();
        resetgamedb();
        initscreen();
        started = true;
        screen.onempty = look;
        fs::create_directory("pcx");
        gamedata::addgame({.name = "pacman", .title = ""});
        // The emulator is asked for no snapshot folder.
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
        display = x->display();
        looked = false;
    }
    void TearDown() override {
        askemulatorswith({});
        if (started) closescreen();
        if (saved) setenv("DISPLAY", saved->c_str(), 1);
        else unsetenv("DISPLAY");
        shot.reset();
    }

    // F6 on the game, the window expected width x height showing the frame.
    void showexpecting(int width, int height, framefunction expected, int withtolerance) {
        windowwidth = width;
        windowheight = height;
        frame = std::move(expected);
        tolerance = withtolerance;
        showpicture(0);
        ASSERT_TRUE(looked) << "the viewer did not wait for a key";
        ASSERT_TRUE(shot) << "no window titled KIRALO";
        EXPECT_EQ(shot->width, width);
        EXPECT_EQ(shot->height, height);
    }

    // At the wait for a key: the window as it stands, then a key at the
    // terminal.
    static bool look(platform::faketerminal& terminal) {
        if (looked) return false;
        looked = true;
        shot = waitforwindow(display, frame, windowwidth, windowheight, tolerance);
        terminal.type(" ");
        return true;
    }
    static inline std::optional<windowimage> shot;
    static inline bool looked = false;
    static inline std::string display;
    static inline framefunction frame;
    static inline int windowwidth = 0, windowheight = 0, tolerance = 0;

    int depth = 24;  // bits a pixel of the display's screen
    std::unique_ptr<xserver> x;
    std::optional<std::string> saved;
    bool started = false;
    tempfolder folder;
    platform::faketerminal screen;
};

struct windowcase {
    int width, height, unsafe;
    int modewidth, modeheight;
};

class picturewindow : public windowtest, public ::testing::WithParamInterface<windowcase> {};

TEST_P(picturewindow, WindowOfTheModesSizeShowsThePictureCentred) {
    ASSERT_TRUE(platform::graphicsdisplay());
    const windowcase& want = GetParam();
    pcximage image = patternpicture(want.width, want.height);
    int left = (want.modewidth - want.width) / 2, top = (want.modeheight - want.height) / 2;
    writebytes("pcx/pacman.pcx", pcxfile(image));
    gamedb.feoptions.unsafevidmodes = static_cast<unsigned char>(want.unsafe);
    showexpecting(want.modewidth, want.modeheight, pcxframe(image, left, top), palettetolerance);
    EXPECT_EQ(differingpixels(*shot, pcxframe(image, left, top), palettetolerance), 0);
    EXPECT_FALSE(windowshown(display, "KIRALO"));
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(screen.cursorvisible);
}

INSTANTIATE_TEST_SUITE_P(Pictures, picturewindow,
                         ::testing::Values(windowcase{300, 220, 0, 320, 240}, windowcase{256, 256, 0, 320, 400},
                                           windowcase{256, 256, 1, 256, 256}),
                         [](const ::testing::TestParamInfo<windowcase>& info) {
                             // Test names must differ within the suite, and the two cases of 256 x
                             // 256 differ only in the unsafe flag, hence the suffix.
                             const windowcase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                    (c.unsafe ? "unsafe" : "safe");
                         });

class windowcolours : public windowtest {};

// On a display of 24 bits a PNG keeps every one of its colours.
TEST_F(windowcolours, PngOfManyColoursShowsEachPixelAsItIs) {
    fs::create_directory("snap");
    writebytes("snap/pacman.png", pngfile(gradientwidth, gradientheight, gradientcolour));
    showexpecting(256, 224, ownframe(gradientcolour, gradientwidth, gradientheight, 0, 0), 0);
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
    EXPECT_EQ(coloursin(*shot, 0, 0, 256, 224), 57344u);
}

// A grey ramp of 240 steps keeps its 240 shades, centred in 256 x 224.
TEST_F(windowcolours, GradientKeepsEveryStep) {
    auto grey = [](int x, int) { return static_cast<std::uint32_t>(x * 255 / 239) * 0x010101u; };
    fs::create_directory("snap");
    writebytes("snap/pacman.png", pngfile(240, 100, grey));
    showexpecting(256, 224, ownframe(grey, 240, 100, 8, 62), 0);
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
    EXPECT_EQ(coloursin(*shot, 8, 62, 240, 100), 240u);
}

// A PNG larger than the largest mode is made smaller in its own colours:
// each pixel of the window the average of the four it covers.
TEST_F(windowcolours, LargePngShowsTheAveragesOfItsOwnColours) {
    fs::create_directory("snap");
    writebytes("snap/pacman.png", pngfile(2048, 1536, blockedcolour));
    showexpecting(1024, 768, ownframe(blockaverage, 1024, 768, 0, 0), 0);
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
}

// A PCX keeps its palette (the PC's 6 bits a colour): every colour of it
// exactly, none of the cube's.
TEST_F(windowcolours, PcxShowsItsPalettesColours) {
    auto pcvalue = [](int sixbits) { return static_cast<std::uint8_t>(sixbits << 2 | sixbits >> 4); };
    pcximage image = plainpicture(256, 224, 0);
    for (int c = 0; c < 256; ++c) {
        image.palette[c * 3] = pcvalue(c >> 2);
        image.palette[c * 3 + 1] = pcvalue(63 - (c >> 2));
        image.palette[c * 3 + 2] = pcvalue((c & 3) * 21);
    }
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < 256; ++x) image.pixels[y * 256 + x] = static_cast<std::uint8_t>(x + y);
    writebytes("pcx/pacman.pcx", pcxfile(image));
    showexpecting(256, 224, pcxframe(image, 0, 0), 0);
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
    EXPECT_EQ(coloursin(*shot, 0, 0, 256, 224), 256u);
}

class sixteenbitwindow : public windowtest {
public:
    sixteenbitwindow() { depth = 16; }
};

// A colour as a display of 16 bits holds it (5 bits of red, 6 of green, 5
// of blue), widened back to 8 bits each.
std::uint32_t insixteenbits(std::uint32_t c) {
    std::uint32_t r = (c >> 16 & 0xFF) >> 3, g = (c >> 8 & 0xFF) >> 2, b = (c & 0xFF) >> 3;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | b * 255 / 31;
}

// The window takes the depth of the display it stands on: there a PNG
// keeps as many colours as 16 bits tell apart, far more than 256.
TEST_F(sixteenbitwindow, PngInTheDisplaysSixteenBits) {
    fs::create_directory("snap");
    writebytes("snap/pacman.png", pngfile(gradientwidth, gradientheight, gradientcolour));
    auto reduced = [](int px, int py) { return insixteenbits(gradientcolour(px, py)); };
    std::set<std::uint32_t> expected;
    for (int py = 0; py < gradientheight; ++py)
        for (int px = 0; px < gradientwidth; ++px) expected.insert(reduced(px, py));
    ASSERT_GT(expected.size(), 256u);
    showexpecting(256, 224, ownframe(reduced, gradientwidth, gradientheight, 0, 0), 0);
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
    EXPECT_EQ(coloursin(*shot, 0, 0, 256, 224), expected.size());
}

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
    std::optional<windowimage> shot = waitforwindow(x->display(), pcxframe(image, 10, 10), 320, 240, palettetolerance);
    ASSERT_TRUE(shot) << "no window titled KIRALO\n" << session.screentext();
    EXPECT_EQ(shot->width, 320);
    EXPECT_EQ(shot->height, 240);
    EXPECT_EQ(differingpixels(*shot, pcxframe(image, 10, 10), palettetolerance), 0);
    session.press("Enter");
    EXPECT_TRUE(waituntil([&] { return !windowshown(x->display(), "KIRALO"); }));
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
    // The picture's block symbols (U+2580 to U+259F, E2 96 80 to E2 96 9F).
    auto blocks = [&] {
        std::string text = session.screentext();
        for (std::size_t at = text.find("\xE2\x96"); at != std::string::npos; at = text.find("\xE2\x96", at + 1))
            if (at + 2 < text.size() && static_cast<unsigned char>(text[at + 2]) <= 0x9F) return true;
        return false;
    };
    ASSERT_TRUE(waituntil(blocks)) << session.screentext();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(windowshown(x->display(), "KIRALO"));
    session.press("Enter");
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
    // Beside the choice, the game selected at Escape.
    EXPECT_EQ(readbytes(session.folder() / "kiralo.cfg"), "pictures=terminal\nlastgame=pacman\nlastrow=2\n");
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
    ASSERT_TRUE(waitforwindow(x->display(), pcxframe(image, 10, 10), 320, 240, palettetolerance));
    session.press("Right");
    ASSERT_TRUE(session.waitfor("Title 1/1 - Left/Right")) << session.screentext();
    std::optional<windowimage> shot = waitforshot(x->display(), "KIRALO", [](const windowimage& shot) {
        return shot.width == 256 && shot.height == 224 && isred(shot.at(128, 112));
    });
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 256);
    EXPECT_TRUE(isred(shot->at(128, 112))) << std::hex << shot->at(128, 112);
    session.press("x");
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

// A new user's first look: a snapshot of many colours through F6 of the
// real program, every pixel as the file holds it.
TEST(pngendtoend, F6ShowsTheSnapshotInItsOwnColours) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    tmuxsession session;
    writebytes(session.folder() / "kiralo.ini", gamedata::inifile({{"pacman", "Pac-Man"}}));
    fs::create_directory(session.folder() / "snap");
    writebytes(session.folder() / "snap" / "pacman.png", pngfile(gradientwidth, gradientheight, gradientcolour));
    // A stand-in emulator that answers no question: no settings to follow.
    writebytes(session.folder() / "mame", "#!/bin/sh\nexit 1\n");
    fs::permissions(session.folder() / "mame", fs::perms::owner_all);
    session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    framefunction frame = ownframe(gradientcolour, gradientwidth, gradientheight, 0, 0);
    std::optional<windowimage> shot = waitforwindow(x->display(), frame, 256, 224, 0);
    ASSERT_TRUE(shot) << "no window titled KIRALO\n" << session.screentext();
    EXPECT_EQ(differingpixels(*shot, frame, 0), 0);
    EXPECT_EQ(coloursin(*shot, 0, 0, 256, 224), 57344u);
    session.press("Enter");
    EXPECT_TRUE(session.waitfor("Pac-Man"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

// The peak of the process's resident memory, in kilobytes.
long peakmemory(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A snapshot of 4000 x 4000 pixels, red on the left and blue on the right,
// plain or interlaced, costs the program less than 64 MB more than it had
// before F6: the picture is never decoded whole.
TEST(pngendtoend, LargeSnapshotWithinItsMemory) {
    std::unique_ptr<xserver> x = startxserver();
    if (!x) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->running());
    auto halves = [](int px, int) { return px < 2000 ? 0xFF0000u : 0x0000FFu; };
    const struct {
        const char* name;
        std::string file;
    } forms[] = {{"plain", pngfile(4000, 4000, halves)}, {"interlaced", interlacedpngfile(4000, 4000, halves)}};
    for (const auto& form : forms) {
        tmuxsession session;
        writebytes(session.folder() / "kiralo.ini", gamedata::inifile({{"pacman", "Pac-Man"}}));
        fs::create_directory(session.folder() / "snap");
        writebytes(session.folder() / "snap" / "pacman.png", form.file);
        writebytes(session.folder() / "mame", "#!/bin/sh\nexit 1\n");
        fs::permissions(session.folder() / "mame", fs::perms::owner_all);
        session.start(KIRALO_BINARY, {}, {"DISPLAY=" + x->display()});
        ASSERT_TRUE(session.waitfor("Pac-Man")) << form.name;
        int pid = session.programpid();
        ASSERT_GT(pid, 0) << form.name;
        long before = peakmemory(pid);
        ASSERT_GT(before, 0) << form.name;
        session.press("F6");
        // 4000 columns into 1024: the first 512 take the left half exactly.
        framefunction frame = [](int px, int) { return px < 512 ? 0xFF0000u : 0x0000FFu; };
        std::optional<windowimage> shot = waitforwindow(x->display(), frame, 1024, 768, 0);
        ASSERT_TRUE(shot) << form.name << ": no window titled KIRALO\n" << session.screentext();
        EXPECT_EQ(differingpixels(*shot, frame, 0), 0) << form.name;
        long after = peakmemory(pid);
        ::testing::Test::RecordProperty(std::string("kilobytesbeyond") + form.name, std::to_string(after - before));
        EXPECT_LT(after - before, 64 * 1024)
            << form.name << ": before F6 " << before << " kB, at the picture " << after << " kB";
        session.press("Enter");
        EXPECT_TRUE(session.waitfor("Pac-Man")) << form.name;
        session.press("Escape");
        EXPECT_EQ(session.waitforexit(), 0) << form.name;
    }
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
    // To kill, a pid of 0 means the whole process group, so a failed lookup must not reach the
    // command.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(std::system(("kill -TERM " + std::to_string(pid)).c_str()), 0);
    // 143, the status by which a shell reports a process ended by signal 15, SIGTERM.
    EXPECT_EQ(session.waitforexit(), 128 + 15);
    EXPECT_EQ(session.screentext().find("Shutting down"), std::string::npos) << session.screentext();
    // The terminal's settings must be back as they were before the program started.
    EXPECT_EQ(session.settingsafter(), session.settingsbefore());
}

TEST_F(pictureendtoend, WithoutADisplayThePictureStandsInTheTerminal) {
    session.start(KIRALO_BINARY, {}, {"DISPLAY="});
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    session.press("F6");
    // The upper or the lower half block, either of which shows that the picture has been drawn.
    ASSERT_TRUE(session.waitfor("\u2580") || session.waitfor("\u2584")) << session.screentext();
    EXPECT_EQ(session.screentext().find("Pac-Man"), std::string::npos);
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Pac-Man"));
    std::string back = session.screentext();
    // No half block of the picture may be left once the list is back.
    EXPECT_EQ(back.find("\u2580"), std::string::npos) << back;
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

}  // namespace
