// The picture in the terminal: symbols in the terminal's colours, sixel
// or kitty pixels where the terminal answered for them, and the screen as
// it was after the key.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

#include "platform/terminal/colours.h"
#include "support/screentest.h"
#include "view/termpicture.h"

namespace {

class termpicture : public screentest {
protected:
    // A white picture of 16:10, the shape of 80x25 cells of 10x20 pixels.
    static platform::picture white() {
        platform::picture p;
        p.width = 320;
        p.height = 200;
        p.pixels.assign(320 * 200, 1);
        p.palette[3] = p.palette[4] = p.palette[5] = 255;
        return p;
    }

    // The one image drawn (none where the cells hold the picture), after a
    // key returned from it.
    std::string shown(const platform::picture& p) {
        if (!screen.onempty) screen.keys({'x'});
        showterminalpicture(p);
        EXPECT_LE(screen.images.size(), 1u);
        return screen.images.empty() ? std::string() : screen.images.front();
    }

    // The cells as they stood while the picture waited for its key.
    static inline std::array<unsigned char, platform::screenbytes> atwait{};
    static bool atthewait(platform::faketerminal& t) {
        atwait = t.cells();
        t.type("x");
        t.onempty = nullptr;
        return true;
    }
    // The rows that hold the picture's bright white blocks.
    static int whiterows() {
        int rows = 0;
        for (int row = 0; row < 25; ++row)
            if (atwait[(row * 80 + 40) * 2] == 0xDB && atwait[(row * 80 + 40) * 2 + 1] == 0x0F) ++rows;
        return rows;
    }

    // The rows the symbols were placed on ("ESC [ row ; column H").
    static int placedrows(const std::string& bytes) {
        std::regex place("\x1b\\[([0-9]+);([0-9]+)H");
        int rows = 0;
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), place); it != std::sregex_iterator(); ++it)
            ++rows;
        return rows;
    }
};

TEST_F(termpicture, SymbolsFillTheTwentyFiveRowsInThePicturesOwnColours) {
    screen.answers.colours = platform::truecolours;
    std::string bytes = shown(white());
    EXPECT_EQ(placedrows(bytes), 25);
    EXPECT_NE(bytes.find("\x1b[25;1H"), std::string::npos);
    EXPECT_NE(bytes.find("255;255;255m"), std::string::npos);  // white as 24-bit colour
    EXPECT_EQ(bytes.find("\x1bP"), std::string::npos);
}

// In 16 colours the symbols go through the cells, in the PC's colours.
TEST_F(termpicture, InSixteenColoursTheCellsHoldThePcsBrightWhite) {
    screen.onempty = atthewait;
    shown(white());
    EXPECT_TRUE(screen.images.empty());
    EXPECT_EQ(whiterows(), 25);
}

TEST_F(termpicture, InTwentyFourRowsTakesTheRowsAboveTheOneLeftOut) {
    screen.twentyfourrows = true;
    screen.onempty = atthewait;
    shown(white());
    EXPECT_EQ(screen.sparerow, 24);
    EXPECT_EQ(whiterows(), 24);
    EXPECT_EQ(atwait[(24 * 80 + 40) * 2], ' ');
}

TEST_F(termpicture, AfterTheKeyTheScreenIsAsItWas) {
    for (int colours : {16, platform::truecolours}) {
        screen.answers.colours = colours;
        puttext(10, 5, "KIRALO", 6, 0x1E);
        auto before = screen.cells();
        std::size_t images = screen.images.size();
        screen.keys({'x'});
        showterminalpicture(white());
        EXPECT_EQ(screen.images.size(), colours == 16 ? images : images + 1);
        EXPECT_EQ(screen.imagesremoved, static_cast<int>(screen.images.size()));
        EXPECT_EQ(screen.keysleft(), 0u);
        EXPECT_EQ(screen.cells(), before) << colours;
        EXPECT_EQ(screen.text(10, 5, 6), "KIRALO");
    }
}

// The sixel image fills the box of cells that the picture's shape takes,
// off the last row: 77 columns of 10 pixels by 24 rows of 20.
TEST_F(termpicture, ASixelTerminalGetsSixelsOfTheBoxsSize) {
    screen.answers.answered = screen.answers.sixel = true;
    std::string bytes = shown(white());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bytes, m, std::regex("\x1bP[0-9;]*q\"1;1;([0-9]+);([0-9]+)")))
        << bytes.substr(0, 80);
    EXPECT_EQ(std::stoi(m[2]), 480);
    EXPECT_NEAR(std::stoi(m[1]), 768, 10);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x1b\\");
}

TEST_F(termpicture, TheTerminalsCellSizeShapesTheBox) {
    screen.answers.answered = screen.answers.sixel = true;
    screen.answers.cellwidth = 8;
    screen.answers.cellheight = 16;
    std::string bytes = shown(white());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bytes, m, std::regex("\"1;1;([0-9]+);([0-9]+)")));
    EXPECT_EQ(std::stoi(m[2]), 384);  // 24 rows of 16 pixels
    EXPECT_NEAR(std::stoi(m[1]), 614, 8);
}

TEST_F(termpicture, AKittyTerminalGetsAKittyImage) {
    screen.answers.answered = screen.answers.kitty = screen.answers.sixel = true;
    std::string bytes = shown(white());
    EXPECT_NE(bytes.find("\x1b_G"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1bP"), std::string::npos);
}

TEST_F(termpicture, InsideTmuxOrScreenSymbolsWhateverTheAnswers) {
    screen.answers.answered = screen.answers.kitty = screen.answers.sixel = true;
    screen.answers.colours = 256;
    screen.answers.multiplexer = true;
    EXPECT_FALSE(terminalshowspixels());
    std::string bytes = shown(white());
    EXPECT_EQ(bytes.find("\x1b_G"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1bP"), std::string::npos);
    EXPECT_EQ(placedrows(bytes), 25);
}

TEST_F(termpicture, PixelsWhereTheTerminalAnsweredForThem) {
    struct {
        bool sixel, kitty, pixels;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        screen.answers.sixel = c.sixel;
        screen.answers.kitty = c.kitty;
        EXPECT_EQ(terminalshowspixels(), c.pixels) << c.sixel << c.kitty;
    }
}

// 100x400 on cells of 10x20 pixels: 12 columns of 25 rows, in the middle.
TEST_F(termpicture, ATallPictureStandsInTheMiddle) {
    platform::picture p = white();
    p.width = 100;
    p.height = 400;
    p.pixels.assign(100 * 400, 1);
    screen.onempty = atthewait;
    shown(p);
    EXPECT_EQ(whiterows(), 25);
    std::string row(reinterpret_cast<const char*>(&atwait[12 * 160]), 160);
    int first = -1, last = -1;
    for (int column = 0; column < 80; ++column)
        if (static_cast<unsigned char>(row[column * 2]) == 0xDB) {
            if (first < 0) first = column;
            last = column;
        }
    EXPECT_EQ(first, 34);
    EXPECT_EQ(last, 45);
}

}  // namespace
