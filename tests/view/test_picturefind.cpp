// Where the viewer finds a game's picture (loose, in a picture archive, in
// the alternative folder), what it leaves behind, and its screens, without
// a graphics display: the picture then stands on the text screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "picturefixture.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;

// A plain picture of one PC colour, 320 x 200: every cell of the text
// picture a full block of that colour.
std::string plainpcx(std::uint32_t colour) { return pcxfile(plainpicture(320, 200, colour)); }

// Packs the file into the archive with the real archiver; the file is
// removed afterwards.
void pack(const fs::path& archive, const fs::path& file) {
    fs::path folder = file.parent_path();
    std::string command = archive.extension() == ".arj"
                              ? "cd '" + folder.string() + "' && arj a -y '" + fs::absolute(archive).string() + "' '" +
                                    file.filename().string() + "' > /dev/null 2>&1"
                              : "cd '" + folder.string() + "' && zip -q '" + fs::absolute(archive).string() + "' '" +
                                    file.filename().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    fs::remove(file);
}

void packpicture(const fs::path& archive, std::uint32_t colour, const std::string& game = "pacman") {
    fs::create_directories("packing");
    writebytes(fs::path("packing") / (game + ".pcx"), plainpcx(colour));
    pack(archive, fs::path("packing") / (game + ".pcx"));
}

class viewer : public viewertest {
protected:
    // The colour of the full blocks in the middle of the shown picture.
    int shownblockcolour() {
        EXPECT_TRUE(firstwait::cells) << "the viewer did not wait for a key";
        if (!firstwait::cells) return -1;
        EXPECT_EQ(firstwait::ch(40, 12), fullblock);
        return firstwait::attr(40, 12);
    }
};

TEST_F(viewer, LoosePictureIsShownAndLeftInPlace) {
    writebytes("pcx/pacman.pcx", plainpcx(pcblue));
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 1);
    EXPECT_EQ(readbytes("pcx/pacman.pcx"), plainpcx(pcblue));
}

TEST_F(viewer, ArjWinsOverZipAndTheUnpackedPictureGoes) {
    packpicture("pcx/pcx.zip", pcred);
    packpicture("pcx/pcx.arj", pcblue);
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 1);
    EXPECT_FALSE(fs::exists("pcx/pacman.pcx"));
    EXPECT_TRUE(fs::exists("pcx/pcx.zip"));
    EXPECT_TRUE(fs::exists("pcx/pcx.arj"));
    EXPECT_FALSE(fs::exists("kiralo.unz"));
}

TEST_F(viewer, ZipAloneIsUnpackedIntoPcx) {
    packpicture("pcx/pcx.zip", pcgreen);
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 2);
    EXPECT_FALSE(fs::exists("pcx/pacman.pcx"));
}

TEST_F(viewer, LoosePictureBesideAnArchiveIsShownUntouched) {
    packpicture("pcx/pcx.zip", pcred);
    writebytes("pcx/pacman.pcx", plainpcx(pcblue));
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 1);
    EXPECT_EQ(readbytes("pcx/pacman.pcx"), plainpcx(pcblue));
}

TEST_F(viewer, AlternativeFolderArchiveIsUnpackedIntoPcxAndRemoved) {
    fs::create_directory("pics");
    packpicture("pics/pcx.arj", pcgreen);
    setaltpcxdir("pics");
    fs::remove("pcx");  // the destination is made by the archiver
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 2);
    EXPECT_FALSE(fs::exists("pcx/pacman.pcx"));
    EXPECT_FALSE(fs::exists("pics/pacman.pcx"));
    EXPECT_TRUE(fs::exists("pics/pcx.arj"));
}

TEST_F(viewer, LoosePictureInTheAlternativeFolderStays) {
    // A name starting with "!" other than "!none" is a folder.
    fs::create_directory("!pics");
    writebytes("!pics/pacman.pcx", plainpcx(pcred));
    setaltpcxdir("!pics");
    showpicture(0);
    EXPECT_EQ(shownblockcolour(), 4);
    EXPECT_TRUE(fs::exists("!pics/pacman.pcx"));
}

TEST_F(viewer, PictureOfAnotherGameInTheArchiveIsNoPicture) {
    packpicture("pcx/pcx.zip", pcred, "galaga");
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::row(8).substr(30, 20), "No Picture Available");
    EXPECT_EQ(firstwait::attr(30, 8), 0x0F);
    EXPECT_EQ(firstwait::row(12).substr(23, 33), "Press any key to return to KIRALO");
    EXPECT_EQ(firstwait::attr(0, 0), 0x00);
    EXPECT_FALSE(fs::exists("pcx/galaga.pcx"));
}

TEST_F(viewer, NoneMeansNoAlternativeFolder) {
    fs::create_directory("!none");
    writebytes("!none/pacman.pcx", plainpcx(pcred));
    setaltpcxdir("!none");
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::row(8).substr(30, 20), "No Picture Available");
}

TEST_F(viewer, DamagedPictureShowsAMessage) {
    std::string file = plainpcx(pcred);
    writebytes("pcx/pacman.pcx", file.substr(0, file.size() / 2));
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_NE(firstwait::row(8).find("damaged"), std::string::npos);
    EXPECT_EQ(firstwait::attr(0, 0), schemeattr(5));
    EXPECT_NE(firstwait::row(12).find("Press any key to return to KIRALO"), std::string::npos);
}

// Larger than the largest mode: made smaller to fit it (at 4:3), shown.
TEST_F(viewer, PictureLargerThanTheLargestModeIsMadeToFit) {
    writebytes("pcx/pacman.pcx", pcxfile(plainpicture(1025, 700, pcred)));
    clearscreen(0x1F);
    EXPECT_EQ(showpcx("pcx/pacman.pcx", 0), 0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(40, 12), fullblock);
    EXPECT_EQ(firstwait::attr(40, 12), 4);
    EXPECT_EQ(firstwait::ch(7, 0), fullblock);  // the picture fills the mode
    EXPECT_EQ(firstwait::ch(72, 24), fullblock);
}

TEST_F(viewer, GameNameThatIsNoFileNameFindsNothing) {
    fs::create_directory("elsewhere");
    writebytes("elsewhere/x.pcx", plainpcx(pcred));
    setfield(gamedb.records[0].name, "../x");
    setaltpcxdir("elsewhere/pcx");
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::row(8).substr(30, 20), "No Picture Available");
}

// Lines of 4 pixels a half cell high, bright red over blue: upper half
// blocks, bright red on blue; black beside the picture's shape.
TEST_F(viewer, TextPictureIsDrawnInHalfBlocks) {
    pcximage image = plainpicture(300, 200, 0xFF5555);
    image.palette[6] = 0x00, image.palette[7] = 0x00, image.palette[8] = 0xAA;
    for (int y = 0; y < 200; ++y)
        if (y % 8 >= 4)
            for (int x = 0; x < 300; ++x) image.pixels[y * 300 + x] = 2;
    writebytes("pcx/pacman.pcx", pcxfile(image));
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    // 300 x 200 fills the 25 rows and the middle 75 columns (2 to 76).
    EXPECT_EQ(firstwait::ch(40, 12), upperhalf);
    EXPECT_EQ(firstwait::attr(40, 12), 0x1C);
    EXPECT_EQ(firstwait::ch(40, 0), upperhalf);
    EXPECT_EQ(firstwait::ch(40, 24), upperhalf);
    EXPECT_EQ(firstwait::ch(3, 12), upperhalf);
    EXPECT_EQ(firstwait::ch(76, 12), upperhalf);
    EXPECT_EQ(firstwait::ch(1, 12), ' ');   // beside the picture's shape
    EXPECT_EQ(firstwait::attr(1, 12), 0);
    EXPECT_EQ(firstwait::ch(0, 12), ' ');
    EXPECT_EQ(firstwait::ch(79, 12), ' ');
    // After the key the text screen is back: full screen, cursor hidden.
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(screen.cursorvisible);
}

TEST_F(viewer, LowerHalvesAndFullBlocks) {
    // Blue above bright green, then a band of white: lower half blocks
    // (bright green on blue), then full blocks of bright white.
    pcximage image = plainpicture(320, 200, 0x55FF55);
    image.palette[6] = 0x00, image.palette[7] = 0x00, image.palette[8] = 0xAA;
    image.palette[9] = 0xFF, image.palette[10] = 0xFF, image.palette[11] = 0xFF;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint8_t& p = image.pixels[y * 320 + x];
            if (y < 100 && y % 8 < 4) p = 2;
            if (y >= 100) p = 3;
        }
    writebytes("pcx/pacman.pcx", pcxfile(image));
    showpicture(0);
    ASSERT_TRUE(firstwait::cells);
    EXPECT_EQ(firstwait::ch(40, 5), lowerhalf);
    EXPECT_EQ(firstwait::attr(40, 5), 0x1A);
    EXPECT_EQ(firstwait::ch(40, 20), fullblock);
    EXPECT_EQ(firstwait::attr(40, 20), 0x0F);
}

}  // namespace
