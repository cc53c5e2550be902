#include <gtest/gtest.h>

#include "platform/terminal/colours.h"

namespace {

struct sgrcase {
    unsigned char attribute;
    int colours;
    const char* sgr;
};

const sgrcase sgrcases[] = {
    {0x07, 16, "\x1b[0;37;40m"},     // light grey on black
    {0x1F, 16, "\x1b[0;97;44m"},     // bright white on blue
    {0x1E, 16, "\x1b[0;93;44m"},     // yellow (bright brown) on blue
    {0x4E, 16, "\x1b[0;93;41m"},     // yellow on red
    {0x20, 16, "\x1b[0;30;42m"},     // black on green
    {0x03, 16, "\x1b[0;36;40m"},     // cyan
    {0x1C, 16, "\x1b[0;91;44m"},     // light red on blue
    {0x5E, 16, "\x1b[0;93;45m"},     // on magenta
    {0x06, 16, "\x1b[0;33;40m"},     // brown
    {0x09, 16, "\x1b[0;94;40m"},     // light blue
    {0xCE, 16, "\x1b[0;93;41;5m"},   // blinking yellow on red, not a bright background
    {0x9B, 16, "\x1b[0;96;44;5m"},   // blinking light cyan on blue
    {0x1F, 8, "\x1b[0;37;1;44m"},    // 8 colours: bright is bold
    {0xCF, 8, "\x1b[0;37;1;41;5m"},
    {0x02, 8, "\x1b[0;32;40m"},
    // 24-bit colour: the VGA's own values, bright without bold.
    {0x4C, platform::truecolours, "\x1b[0;38;2;255;85;85;48;2;170;0;0m"},     // light red on red
    {0x1E, platform::truecolours, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},   // yellow on blue
    {0x06, platform::truecolours, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},       // brown
    {0x78, platform::truecolours, "\x1b[0;38;2;85;85;85;48;2;170;170;170m"}, // dark grey on light grey
    {0xCE, platform::truecolours, "\x1b[0;38;2;255;255;85;48;2;170;0;0;5m"}, // blinking
};

TEST(colours, PcAttributesBecomeSgr) {
    for (const sgrcase& c : sgrcases)
        EXPECT_EQ(platform::sgrfor(c.attribute, c.colours), c.sgr)
            << "attribute " << int(c.attribute) << " in " << c.colours << " colours";
}

TEST(colours, PcOrderSwapsRedAndBlue) {
    const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(platform::ansicolour(pc), ansi[pc]);
}

TEST(colours, TerminalsByName) {
    EXPECT_EQ(platform::kindofterminal("linux").colours, 8);
    EXPECT_FALSE(platform::kindofterminal("linux").alternatescreen);
    EXPECT_EQ(platform::kindofterminal("xterm-256color").colours, 16);
    EXPECT_TRUE(platform::kindofterminal("tmux-256color").alternatescreen);
    EXPECT_TRUE(platform::kindofterminal("screen-256color").alternatescreen);
    EXPECT_TRUE(platform::kindofterminal("xterm-256color").blinks);
    EXPECT_FALSE(platform::kindofterminal("xterm-kitty").blinks);
    EXPECT_FALSE(platform::kindofterminal("alacritty").blinks);
}

TEST(colours, TrueColourWhereColortermSaysSo) {
    EXPECT_TRUE(platform::takestruecolour("truecolor"));
    EXPECT_TRUE(platform::takestruecolour("24bit"));
    EXPECT_FALSE(platform::takestruecolour(""));
    EXPECT_FALSE(platform::takestruecolour("256color"));
    EXPECT_FALSE(platform::takestruecolour("yes"));
}

TEST(colours, TheVgaPaletteInPcOrder) {
    const platform::rgb expected[16] = {
        {0, 0, 0},    {0, 0, 170},    {0, 170, 0},    {0, 170, 170},    {170, 0, 0},    {170, 0, 170},
        {170, 85, 0}, {170, 170, 170}, {85, 85, 85},  {85, 85, 255},    {85, 255, 85},  {85, 255, 255},
        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
    };
    for (int pc = 0; pc < 16; ++pc) {
        platform::rgb c = platform::vgacolour(pc);
        EXPECT_EQ(c.red, expected[pc].red) << pc;
        EXPECT_EQ(c.green, expected[pc].green) << pc;
        EXPECT_EQ(c.blue, expected[pc].blue) << pc;
    }
}

}  // namespace
