// Today's emulator's snapshots on F6: PNG pictures loose in snap/, inside
// snap.zip, in the alternative folder and in the emulator's own snapshot
// folder, a clone's falling back to its base game's, and pictures of any
// size made to fit, without a graphics display (drawn in the terminal).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "picturefixture.h"
#include "platform/picture/pngload.h"
#include "support/pngwriter.h"
#include "support/tmuxsession.h"
#include "view/picturefile.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// Snapshots the real emulator wrote (mame 0.251, -snapshot_directory):
// pong's screen 1552 x 240 and breakout's 228 x 1440, in native pixels.
const fs::path fixtures = fs::path(KIRALO_SOURCE_DIR) / "tests/view/fixtures";

class snapshots : public viewertest {
protected:
    void SetUp() override {
        viewertest::SetUp();
        pong = gamedata::addgame({.name = "pong", .title = "Pong"});
    }
    // The text screen the viewer waited on shows a picture, not a message.
    void expectpicture() {
        ASSERT_TRUE(firstwait::cells) << "the viewer did not wait for a key";
        EXPECT_EQ(firstwait::row(8).find("No Picture Available"), std::string::npos);
        EXPECT_EQ(firstwait::row(8).find("damaged"), std::string::npos);
    }
    // Pong's picture in the terminal: black, with light paddles at the top
    // of each half and the net down the middle.
    void expectpong() {
        expectpicture();
        if (!firstwait::cells) return;
        // 1552 x 240 shown at 4:3 fills the 66 columns and 25 rows.
        // The net is dashed: most rows show a dash of it, the gaps the others.
        int netrows = 0;
        for (int row = 0; row < 25; ++row) netrows += lit(38, 40, row, row + 1) ? 1 : 0;
        EXPECT_GE(netrows, 15) << "the net";
        EXPECT_LT(netrows, 25) << "the net's gaps";
        EXPECT_TRUE(lit(26, 28, 1, 5)) << "left paddle";
        EXPECT_TRUE(lit(58, 61, 1, 5)) << "right paddle";
        EXPECT_FALSE(lit(7, 38, 6, 25)) << "the left court below the paddle is black";
        EXPECT_FALSE(lit(0, 7, 0, 25) || lit(73, 80, 0, 25)) << "nothing beside the 4:3 frame";
    }
    // Is any cell in the columns and rows not black?
    static bool lit(int firstcol, int endcol, int firstrow, int endrow) {
        for (int row = firstrow; row < endrow; ++row)
            for (int col = firstcol; col < endcol; ++col)
                if (firstwait::ch(col, row) != ' ' && firstwait::attr(col, row) != 0) return true;
        return false;
    }
    // Nothing the viewer unpacked is left behind.
    static void expectnoleftovers() {
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_NE(entry.path().filename().string().rfind(".kiralo-snap-", 0), 0u) << entry.path();
        EXPECT_FALSE(fs::exists("kiralo.unz"));
    }
    void knowsnapshots(const std::string& folders) {
        askemulatorswith([folders](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.settings["snapshot_directory"] = folders;
            return info;
        });
    }
    int pong = 0;
};

TEST_F(snapshots, NumberedSnapshotLooseInSnap) {
    fs::create_directories("snap/pong");
    fs::copy_file(fixtures / "pong.png", "snap/pong/0000.png");
    showpicture(pong);
    expectpong();
    EXPECT_TRUE(fs::exists("snap/pong/0000.png"));
}

TEST_F(snapshots, SnapshotNamedAfterTheGameFirst) {
    fs::create_directories("snap/pong");
    fs::copy_file(fixtures / "breakout.png", "snap/pong/0000.png");
    fs::copy_file(fixtures / "pong.png", "snap/pong.png");
    showpicture(pong);
    expectpong();
}

TEST_F(snapshots, InsideSnapZipInTheMainFolder) {
    fs::create_directories("packing/pong");
    fs::copy_file(fixtures / "pong.png", "packing/pong/0000.png");
    zip("snap.zip", "packing", "pong/0000.png");
    fs::remove_all("packing");
    showpicture(pong);
    expectpong();
    expectnoleftovers();
    EXPECT_TRUE(fs::exists("snap.zip"));
}

TEST_F(snapshots, InsideSnapZipInSnapBeforeTheMainFolders) {
    fs::create_directories("snap");
    fs::create_directories("packing");
    fs::copy_file(fixtures / "pong.png", "packing/pong.png");
    zip("snap/snap.zip", "packing", "pong.png");
    fs::copy_file(fixtures / "breakout.png", "packing/pong.png", fs::copy_options::overwrite_existing);
    zip("snap.zip", "packing", "pong.png");
    fs::remove_all("packing");
    showpicture(pong);
    expectpong();
    expectnoleftovers();
}

TEST_F(snapshots, TodaysPcxSearchComesFirst) {
    fs::create_directories("snap");
    fs::copy_file(fixtures / "pong.png", "snap/pong.png");
    writebytes("pcx/pong.pcx", pcxfile(plainpicture(320, 200, pcblue)));
    showpicture(pong);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(40, 12), fullblock);
    EXPECT_EQ(firstwait::attr(40, 12), 1);
}

TEST_F(snapshots, AlternativeFolderThenTheEmulatorsSnapshotFolder) {
    fs::create_directories("pics");
    fs::create_directories("shots/pong");
    fs::copy_file(fixtures / "pong.png", "shots/pong/0000.png");
    setaltpcxdir("pics");
    knowsnapshots("nothere;" + fs::absolute("shots").string());
    showpicture(pong);
    expectpong();

    // The alternative folder's PNG comes before the emulator's.
    firstwait::cells.reset();
    writebytes("pics/pong.png", pngfile(40, 30, [](int, int) { return 0x0000AAu; }));
    showpicture(pong);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(40, 12), fullblock);
    EXPECT_EQ(firstwait::attr(40, 12), 1);
}

TEST_F(snapshots, CloneShowsItsBaseGamesSnapshot) {
    int clone = gamedata::addgame({.name = "pongd", .title = "Pong Doubles", .base = "pong"});
    fs::create_directories("snap/pong");
    fs::copy_file(fixtures / "pong.png", "snap/pong/0000.png");
    showpicture(clone);
    expectpong();
}

TEST_F(snapshots, NoSnapshotAnywhere) {
    fs::create_directories("snap/pongd");
    knowsnapshots("snap");
    showpicture(pong);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::row(8).substr(30, 20), "No Picture Available");
}

TEST_F(snapshots, SnapshotTheRealEmulatorWrites) {
    const char* mame = "/usr/games/mame";
    if (!fs::exists(mame)) GTEST_SKIP() << "the emulator is not installed";
    fs::create_directories("home");
    writebytes("shot.lua",
               "local frames = 0\n"
               "emu.register_frame_done(function()\n"
               "  frames = frames + 1\n"
               "  if frames == 30 then manager.machine.video:snapshot() end\n"
               "  if frames == 40 then manager.machine:exit() end\n"
               "end)\n");
    std::string command = "HOME='" + fs::absolute("home").string() + "' " + mame +
                          " pong -video none -sound none -seconds_to_run 5 -skip_gameinfo -snapshot_directory '" +
                          fs::absolute("snap").string() + "' -autoboot_script shot.lua > /dev/null 2>&1";
    std::system(command.c_str());
    ASSERT_TRUE(fs::exists("snap/pong/0000.png")) << command;
    showpicture(pong);
    expectpong();
}

TEST_F(snapshots, DamagedSnapshotSaysSo) {
    fs::create_directories("snap");
    std::string bytes = readbytes(fixtures / "pong.png");
    writebytes("snap/pong.png", bytes.substr(0, bytes.size() / 2));
    showpicture(pong);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_NE(firstwait::row(8).find("damaged"), std::string::npos);
}

TEST_F(snapshots, PictureTooLargeToDecodeSaysSo) {
    fs::create_directories("snap");
    for (auto [width, height] : {std::pair{16385, 2}, std::pair{4097, 4096}}) {
        firstwait::cells.reset();
        writebytes("snap/pong.png", pngheaderonly(width, height));
        showpicture(pong);
        ASSERT_TRUE(firstwait::cells) << width;
        EXPECT_NE(firstwait::row(8).find("too large"), std::string::npos) << width;
        EXPECT_EQ(firstwait::attr(0, 0), schemeattr(5));
    }
    // The largest that is decoded: 16384 on a side, 16 M pixels in all.
    EXPECT_EQ(platform::checkpngfile("snap/pong.png").verdict, platform::pngverdict::toolarge);
    writebytes("snap/pong.png", pngheaderonly(16384, 1024));
    EXPECT_EQ(platform::checkpngfile("snap/pong.png").verdict, platform::pngverdict::readable);
}

struct fitcase {
    int width, height;
    picturesize shown;
};

TEST(fitpicture, WideAtFourThirdsTallAtThreeFourths) {
    const fitcase cases[] = {
        {1552, 240, {1024, 768}},  // pong
        {228, 1440, {576, 768}},   // breakout
        {1024, 768, {1024, 768}},  // what a mode holds stays as it is
        {256, 224, {256, 224}},
        {300, 700, {300, 700}},
        {1025, 700, {1024, 768}},
        {1000, 769, {1024, 768}},
        {16384, 1, {1024, 768}},
        {1, 16384, {576, 768}},
    };
    for (const fitcase& c : cases) {
        picturesize size = fitpicture(c.width, c.height);
        EXPECT_EQ(size.width, c.shown.width) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.shown.height) << c.width << "x" << c.height;
    }
}

class scaling : public viewertest {};

// A tall PNG, red on the left and blue on the right, comes out at 3:4,
// centred in the largest mode with black beside it.
TEST_F(scaling, TallPngAtThreeFourths) {
    writebytes("tall.png", pngfile(200, 2000, [](int x, int) { return x < 100 ? 0xFF0000u : 0x0000FFu; }));
    platform::picture image;
    ASSERT_EQ(loadpicturefile("tall.png", image), pictureload::readable);
    ASSERT_EQ(image.width, 576);
    ASSERT_EQ(image.height, 768);
    auto colour = [&](int x, int y) {
        const std::uint8_t* c = &image.palette[image.pixels[static_cast<std::size_t>(y) * 576 + x] * 3];
        return static_cast<std::uint32_t>(c[0] << 16 | c[1] << 8 | c[2]);
    };
    EXPECT_EQ(colour(10, 10), 0xFF0000u);
    EXPECT_EQ(colour(280, 700), 0xFF0000u);
    EXPECT_EQ(colour(300, 5), 0x0000FFu);
    EXPECT_EQ(colour(575, 767), 0x0000FFu);

    fs::create_directories("snap");
    fs::rename("tall.png", "snap/pacman.png");
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    // 576 of 1024 pixels: the middle 37 of the 66 columns, from column 20.
    EXPECT_EQ(firstwait::ch(15, 12), ' ');
    EXPECT_EQ(firstwait::attr(22, 12), 0x04);  // red
    EXPECT_EQ(firstwait::attr(55, 12), 0x01);  // blue
    EXPECT_EQ(firstwait::ch(64, 12), ' ');
}

// A wide PCX of 2000 x 300, white above and green below, comes out at 4:3
// and fills the largest mode.
TEST_F(scaling, WidePcxAtFourThirds) {
    pcximage image = plainpicture(2000, 300, 0xFFFFFF);
    image.palette[6] = 0x00, image.palette[7] = 0xFF, image.palette[8] = 0x00;
    for (int y = 150; y < 300; ++y)
        for (int x = 0; x < 2000; ++x) image.pixels[y * 2000 + x] = 2;
    writebytes("pcx/pacman.pcx", pcxfile(image));
    platform::picture shown;
    ASSERT_EQ(loadpicturefile("pcx/pacman.pcx", shown), pictureload::readable);
    EXPECT_EQ(shown.width, 1024);
    EXPECT_EQ(shown.height, 768);
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(8, 3), fullblock);
    EXPECT_EQ(firstwait::attr(8, 3), 0x0F);
    EXPECT_EQ(firstwait::ch(70, 20), fullblock);
    EXPECT_EQ(firstwait::attr(70, 20), 0x02);
    EXPECT_TRUE(fs::exists("pcx/pacman.pcx"));
}

// The same in three planes, which carry their colours in each line.
TEST_F(scaling, WidePcxOfThreePlanes) {
    writebytes("pcx/pacman.pcx", pcxfile24(plainpicture(1100, 10, 0x00AA00)));
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(7, 0), fullblock);
    EXPECT_EQ(firstwait::attr(7, 0), 0x02);
    EXPECT_EQ(firstwait::ch(72, 24), fullblock);
    EXPECT_EQ(firstwait::attr(72, 24), 0x02);
}

}  // namespace

namespace {

// Every form of PNG a file may hold decodes: grey, a small palette with a
// transparent colour, 16 bits with alpha, interlaced.
TEST(pngload, EveryFormToItsSize) {
    const fs::path corpus = fs::path(KIRALO_SOURCE_DIR) / "fuzz/corpus/png";
    const struct {
        const char* file;
        int width, height;
        std::uint32_t firstpixel;
    } cases[] = {
        {"gray4x3.png", 4, 3, 0x000000}, {"palette5x2.png", 5, 2, 0x000000},
        {"rgba16.png", 2, 2, 0x000000},  {"interlaced8x8.png", 8, 8, 0x002A66},  // 0, 40, 80 in the cube
    };
    for (const auto& c : cases) {
        platform::pngheader header = platform::checkpngfile((corpus / c.file).string());
        EXPECT_EQ(header.verdict, platform::pngverdict::readable) << c.file;
        EXPECT_EQ(header.width, c.width) << c.file;
        EXPECT_EQ(header.height, c.height) << c.file;
        platform::picture image;
        ASSERT_EQ(platform::loadpng((corpus / c.file).string(), c.width, c.height, image),
                  platform::pngverdict::readable) << c.file;
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        const std::uint8_t* first = &image.palette[image.pixels[0] * 3];
        EXPECT_EQ(static_cast<std::uint32_t>(first[0] << 16 | first[1] << 8 | first[2]), c.firstpixel) << c.file;
    }
    // Grey rises to the right: the last pixel of the first row is light.
    platform::picture grey;
    platform::loadpng((corpus / "gray4x3.png").string(), 4, 3, grey);
    EXPECT_GT(grey.palette[grey.pixels[3] * 3], 150);
}

}  // namespace

namespace {

// The real program in a terminal without a display: F6 on a game with
// only the emulator's snapshot, F5 on one with only a history.xml entry.
TEST(todaysfiles, SnapshotAndHistoryInTheRealProgram) {
    tmuxsession session;
    const fs::path& main = session.folder();
    writebytes(main / "kiralo.ini", gamedata::inifile({{"breakout", "Breakout"}, {"pong", "Pong"}}));
    fs::create_directories(main / "snap/breakout");
    fs::copy_file(fixtures / "breakout.png", main / "snap/breakout/0000.png");
    writebytes(main / "history.xml",
               "<?xml version=\"1.0\"?>\n<history>\n<entry><systems><system name=\"pong\"/></systems>"
               "<text>\nPong &#169; 1972 Atari.\n</text></entry>\n</history>\n");
    // A stand-in emulator that answers no question: no settings to follow.
    writebytes(main / "mame", "#!/bin/sh\nexit 1\n");
    fs::permissions(main / "mame", fs::perms::owner_all);
    session.start(KIRALO_BINARY, {}, {"DISPLAY="});
    ASSERT_TRUE(session.waitfor("Breakout"));
    session.press("F6");
    ASSERT_TRUE(session.waitfor("\u2580")) << session.screentext();
    std::vector<std::string> rows = session.screen();
    // Breakout is tall: 3:4, the middle 37 columns of the 80 (columns 21 to
    // 57, on cells twice as high as wide), in symbols inside tmux, black
    // beside it.
    ASSERT_EQ(rows.size(), 25u);
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find_first_not_of(' '), 21u) << row;
        std::size_t columns = 0;  // characters, not UTF-8 bytes
        for (unsigned char c : row) columns += (c & 0xC0) != 0x80;
        EXPECT_EQ(columns, 58u) << row;
    }
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Breakout"));
    session.press("Down");
    session.press("F5");
    ASSERT_TRUE(session.waitfor("Pong (c) 1972 Atari.")) << session.screentext();
    EXPECT_EQ(session.screen()[0], "Never played");
    EXPECT_EQ(session.screen()[2], "Pong (c) 1972 Atari.");
    session.press("Enter");
    ASSERT_TRUE(session.waitfor("Breakout"));
    session.press("Escape");
    EXPECT_EQ(session.waitforexit(), 0);
}

}  // namespace
