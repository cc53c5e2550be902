// Auto-add on lines of today's emulator's own lists (MAME 0.251's
// -listfull, -listclones and -listbrothers, copied as it prints them): set
// names of 9 to 16 letters are added like any other, with their base games,
// and every description is kept whole, through a save too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "autoaddfixture.h"
#include "db/inifile.h"
#include "support/gamedata.h"

namespace autoaddtest {
namespace {

const std::string kov2ptitle =
    "Knights of Valour 2 Plus - Nine Dragons / Sanguo Zhan Ji 2 Qunxiong Zhengba / Sanguo Zhan Ji 2 "
    "Feilong Zai Tian / Sangoku Senki Busyou Souha (ver. M205XX, 200, 100CN)";

// The last letter of attache's title is two bytes here, UTF-8's C3 A9; realresult expects the
// single code page 437 byte 82 in its place.
const std::string realfull =
    "Name:             Description:\n"
    "attache           \"Attach\xC3\xA9\"\n"
    "bgbasketb         \"Basketball (Benchmark Games, set 1)\"\n"
    "bgbasketbb        \"Basketball (Benchmark Games, set 2)\"\n"
    "fccpu30senr501    \"SYS68K/CPU-30SEN-R-501\"\n"
    "kov2p             \"" + kov2ptitle + "\"\n"
    "nvs_machrider     \"Vs. Mach Rider (Endurance Course Version)\"\n"
    "nvs_machridera    \"Vs. Mach Rider (Fighting Course Version, set MR4-1 A)\"\n"
    "outrun            \"Out Run (sitdown/upright, Rev B)\"\n"
    "outrundx          \"Out Run (deluxe sitdown)\"\n"
    "pacmanjpm         \"Pac-Man (JPM bootleg)\"\n"
    "pgm               \"PGM (Polygame Master) System BIOS\"\n"
    "puckman           \"Puck Man (Japan set 1)\"\n"
    "simpsons          \"The Simpsons (4 Players World, set 1)\"\n"
    "simpsons2p        \"The Simpsons (2 Players World, set 1)\"\n"
    "istrebiteli_sound \"Istrebiteli Sound\"\n"
    "z80               \"Zilog Z80\"\n";
// kov2p has no row here, although realbrothers gives it the parent pgm. realresult expects no base
// for it, so a base must come from this list and not from the parent column.
const std::string realclones =
    "Name:            Clone of:\n"
    "bgbasketbb       bgbasketb\n"
    "nvs_machridera   nvs_machrider\n"
    "outrundx         outrun\n"
    "pacmanjpm        puckman\n"
    "simpsons2p       simpsons\n";
// Some paths are wider than their column, as misc/cosmos_playc8f.cpp is, so a name can't be found
// by a fixed position.
const std::string realbrothers =
    "Source file:         Name:            Parent:\n"
    "skeleton/attache.cpp attache\n"
    "misc/cosmos_playc8f.cpp bgbasketb\n"
    "misc/cosmos_playc8f.cpp bgbasketbb       bgbasketb\n"
    "force/fccpu30.cpp    fccpu30senr501\n"
    "igs/pgm.cpp          kov2p            pgm\n"
    "nintendo/vsnes.cpp   nvs_machrider\n"
    "nintendo/vsnes.cpp   nvs_machridera   nvs_machrider\n"
    "sega/segaorun.cpp    outrun\n"
    "sega/segaorun.cpp    outrundx         outrun\n"
    "pacman/pacman.cpp    pacmanjpm        puckman\n"
    "igs/pgm.cpp          pgm\n"
    "pacman/pacman.cpp    puckman\n"
    "konami/simpsons.cpp  simpsons\n"
    "konami/simpsons.cpp  simpsons2p       simpsons\n";

// The two names realresult leaves out get a ROM file too, so a missing file can't be what keeps
// them out.
const std::vector<std::string> realsets = {"attache", "bgbasketb", "bgbasketbb", "fccpu30senr501", "kov2p",
                                           "nvs_machrider", "nvs_machridera", "outrun", "outrundx", "pacmanjpm",
                                           "pgm", "puckman", "simpsons", "simpsons2p", "istrebiteli_sound", "z80"};

// Without a base given the entry gets "!none", the mark of a game that is no clone.
gamedata::gameentry added(const char* name, const std::string& title, const char* base = "!none") {
    gamedata::gameentry game{name, title};
    game.base = base;
    return game;
}

// In title order; istrebiteli_sound (a name of 17) and z80 (a device) are
// not sets that can be run.
std::vector<gamedata::gameentry> realresult() {
    // The order counts, because the saved file is compared as a whole. Titles decide it, not
    // names, and capitals come before small letters: PGM stands before Pac-Man, and outrundx
    // before outrun.
    return {
        added("attache", "Attach\x82"),
        added("bgbasketb", "Basketball (Benchmark Games, set 1)"),
        added("bgbasketbb", "Basketball (Benchmark Games, set 2)", "bgbasketb"),
        added("kov2p", kov2ptitle),
        added("outrundx", "Out Run (deluxe sitdown)", "outrun"),
        added("outrun", "Out Run (sitdown/upright, Rev B)"),
        added("pgm", "PGM (Polygame Master) System BIOS"),
        added("pacmanjpm", "Pac-Man (JPM bootleg)", "puckman"),
        added("puckman", "Puck Man (Japan set 1)"),
        added("fccpu30senr501", "SYS68K/CPU-30SEN-R-501"),
        added("simpsons2p", "The Simpsons (2 Players World, set 1)", "simpsons"),
        added("simpsons", "The Simpsons (4 Players World, set 1)"),
        added("nvs_machrider", "Vs. Mach Rider (Endurance Course Version)"),
        added("nvs_machridera", "Vs. Mach Rider (Fighting Course Version, set MR4-1 A)", "nvs_machrider"),
    };
}

class reallist : public todaysrun {
protected:
    void SetUp() override {
        todaysrun::SetUp();
        writelists(realfull, realclones, realbrothers);
        for (const std::string& set : realsets) writebytes(fs::path("roms") / (set + ".zip"), "");
    }
};

TEST_F(reallist, LongNamesAreAddedWithTheirBasesAndWholeTitlesAndSaved) {
    choose({});
    ASSERT_TRUE(autoadd());
    ASSERT_TRUE(writeini());
    // Comparing the whole file checks names, bases, titles and order at once, and that nothing
    // else was added.
    EXPECT_EQ(readbytes("kiralo.ini"), gamedata::inifile(realresult()));
}

TEST_F(reallist, ANameOf17IsSkippedEvenWhenNothingSaysItCannotRun) {
    // An error message instead of the list leaves the runnable sets unknown, so nothing is ruled
    // out as a device and the length of the name alone must stop istrebiteli_sound.
    writebytes("brothers.txt", "Error: unknown option: -listbrothers\n");
    choose({});
    ASSERT_TRUE(autoadd());
    EXPECT_EQ(find("istrebiteli_sound"), nullptr);
    // The same name cut to 16 letters, which would turn up if long names were trimmed instead of
    // skipped.
    EXPECT_EQ(find("istrebiteli_soun"), nullptr);
    ASSERT_NE(find("z80"), nullptr);
    // The 14 entries of realresult and z80 make 15.
    EXPECT_EQ(gamedb.count, static_cast<int>(realresult().size()) + 1);
}

struct foundcase {
    std::string description;
    const char* name;
    const char* row12;
    const char* row13;  // empty: the row stays blank
};

// The 54 cells inside the box, the text centred in them.
std::string inside(const std::string& text) {
    // An odd blank goes to the right: "A) (nvs_machridera)" has 19 characters, so 17 blanks stand
    // before it and 18 after. The text must not exceed 54, as the unsigned subtraction would wrap
    // round.
    std::string row((54 - text.size()) / 2, ' ');
    row += text;
    return row + std::string(54 - row.size(), ' ');
}

TEST_F(autoaddrun, TheConfirmationShowsALongDescriptionOnTwoRowsInsideTheBox) {
    // The first text fills its 54 cells exactly and needs no second row. The Mach Rider
    // description, 53 long, would fit alone, yet its last word goes down with the name. The
    // longest title is cut with dots so that its name stays whole, again at exactly 54. The 60 X's
    // have no blank to break at and are split after 54.
    const foundcase cases[] = {
        {"Galaga (Namco rev. B) with a long description", "galaga",
         "Galaga (Namco rev. B) with a long description (galaga)", ""},
        {"Vs. Mach Rider (Fighting Course Version, set MR4-1 A)", "nvs_machridera",
         "Vs. Mach Rider (Fighting Course Version, set MR4-1", "A) (nvs_machridera)"},
        {kov2ptitle, "kov2p", "Knights of Valour 2 Plus - Nine Dragons / Sanguo Zhan",
         "Ji 2 Qunxiong Zhengba / Sanguo Zhan Ji 2 Fe... (kov2p)"},
        {std::string(60, 'X'), "long", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXX (long)"},
        {std::string(50, 'Y'), "sixteencharsname", "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
         "(sixteencharsname)"},
    };
    const u8 box = schemeattr(5);
    for (const foundcase& c : cases) {
        SCOPED_TRACE(c.name);
        drawconfirmbox(c.description, c.name);
        EXPECT_EQ(screen.text(13, 12, 54), inside(c.row12));
        EXPECT_EQ(screen.text(13, 13, 54), inside(c.row13));
        // Columns 12 and 67 hold the box's sides, with the 54 text cells between them; a row drawn
        // too long would overwrite one.
        for (u8 row : {12, 13}) {
            EXPECT_EQ(screen.ch(12, row), 0xB3);
            EXPECT_EQ(screen.ch(67, row), 0xB3);
            EXPECT_EQ(screen.attr(40, row), box);
        }
        EXPECT_EQ(screen.text(26, 14, 28), "Do you want to add it? (Y/N)");
    }
}

}  // namespace
}  // namespace autoaddtest
