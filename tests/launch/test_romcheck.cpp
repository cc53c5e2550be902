// The emulator's own ROM check: every set with Debian's emulator
// (/usr/games/mame) against fake archives, one set after a failed run, and
// Escape during a slow check by a stand-in emulator.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "db/romchecks.h"
#include "db/setfacts.h"
#include "launch/romcheck.h"
#include "launchfixture.h"

namespace {

using namespace launchtest;
namespace key = platform::key;

constexpr const char* realemulator = "/usr/games/mame";

class romchecks : public launchtest::launchtest {
protected:
    std::string oldhome;
    void SetUp() override {
        launchtest::SetUp();
        setfactsdb.clear();
        const char* home = std::getenv("HOME");
        oldhome = home ? home : "";
        fs::create_directories("home");
        ::setenv("HOME", fs::absolute("home").c_str(), 1);
        fs::create_directories("roms");
    }
    void TearDown() override {
        ::setenv("HOME", oldhome.c_str(), 1);
        setfactsdb.clear();
        launchtest::TearDown();
    }

    // Debian's emulator as the main folder's mame, asked what it is.
    void userealemulator() {
        fs::create_symlink(realemulator, "mame");
        askemulatorswith({});
    }

    // Today's emulator stood in by a script that knows only -rompath.
    void usestandin(const std::string& script) {
        makeprogram("mame", script);
        askemulatorswith([](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.version = "0.251";
            info.switches = {"rompath", "samplepath"};
            return info;
        });
    }

    int game(const char* name) {
        int i = putgame(name);
        gamedb.options[i][availslot] = 'n';
        return i;
    }

    const ::romcheck* kept(const char* set) {
        const setfacts* facts = setfactsdb.find(set);
        return facts ? &facts->roms : nullptr;
    }

    // Keys for a check that is let run to its end: each look finds a
    // key that is no Escape.
    static bool anykey(platform::faketerminal& t) {
        t.type("x");
        return true;
    }

    // pacman.zip with a pacman.6e 100 bytes long; galaxian.zip with no
    // file of its set.
    void fakearchives() {
        makearchive("roms/pacman.zip", {{"pacman.6e", std::string(100, 'p')}});
        makearchive("roms/galaxian.zip", {{"other.bin", "hello"}});
    }
};

TEST_F(romchecks, EverySetWithTheRealEmulator) {
    if (!fs::exists(realemulator)) GTEST_SKIP() << "needs Debian's mame package";
    userealemulator();
    fakearchives();
    int pacman = game("pacman"), galaxian = game("galaxian"), pong = game("pong"), breakout = game("breakout");
    game("dkong");  // no archive: not checked
    screen.onempty = anykey;
    romcheckend end = checkallroms(pacman);
    EXPECT_TRUE(end.done);
    EXPECT_FALSE(end.stopped);
    EXPECT_GE(end.changed, 4);

    ASSERT_NE(kept("pacman"), nullptr);
    EXPECT_EQ(kept("pacman")->state, romstate::bad);
    EXPECT_NE(kept("pacman")->faults.find("pacman.6e: wrong length (100 bytes, 4096 expected)"), std::string::npos)
        << kept("pacman")->faults;
    EXPECT_NE(kept("pacman")->faults.find("pacman.6f: missing"), std::string::npos);
    EXPECT_EQ(kept("pacman")->size, static_cast<std::int64_t>(fs::file_size("roms/pacman.zip")));
    ASSERT_NE(kept("galaxian"), nullptr);
    EXPECT_EQ(kept("galaxian")->state, romstate::bad);
    EXPECT_EQ(kept("galaxian")->faults, nofileofset);
    for (const char* set : {"pong", "breakout"}) {
        ASSERT_NE(kept(set), nullptr) << set;
        EXPECT_EQ(kept(set)->state, romstate::bestavailable) << set;
        EXPECT_EQ(kept(set)->size, -1) << set;
    }
    EXPECT_EQ(kept("dkong"), nullptr);
    EXPECT_EQ(checkedstate(pacman), romstate::bad);
    EXPECT_EQ(checkedstate(galaxian), romstate::bad);
    EXPECT_EQ(checkedstate(pong), romstate::bestavailable);
    // The emulator runs what needs no files: available now.
    EXPECT_EQ(optionsof(pong)[availslot], 'y');
    EXPECT_EQ(optionsof(breakout)[availslot], 'y');
    EXPECT_TRUE(end.availability);
    EXPECT_FALSE(fs::exists(verifyfile));
    // The box said how far it was and what it had found.
    EXPECT_NE(screen.row(9).find("Checking the ROM sets"), std::string::npos) << screen.row(9);
    EXPECT_NE(screen.row(14).find("Bad 2"), std::string::npos) << screen.row(14);

    // An archive changed after the check: its result no longer holds.
    fs::remove("roms/pacman.zip");
    makearchive("roms/pacman.zip", {{"pacman.6e", std::string(4096, 'p')}});
    EXPECT_EQ(checkedstate(pacman), romstate::unchecked);
    EXPECT_EQ(checkedstate(galaxian), romstate::bad);
    fs::remove("roms/galaxian.zip");
    EXPECT_EQ(checkedstate(galaxian), romstate::unchecked);
}

TEST_F(romchecks, OneSetWithTheRealEmulator) {
    if (!fs::exists(realemulator)) GTEST_SKIP() << "needs Debian's mame package";
    fakearchives();
    std::string rompath = fs::absolute("roms").string();
    struct onecase {
        const char* set;
        romstate state;
        const char* fault;
    };
    for (const onecase& c : {onecase{"pacman", romstate::bad, "pacman.6e: wrong length (100 bytes, 4096 expected)"},
                             onecase{"galaxian", romstate::bad, nofileofset},
                             onecase{"pong", romstate::bestavailable, ""},
                             onecase{"breakout", romstate::bestavailable, ""}}) {
        verifiedset result = checkoneset(realemulator, rompath, c.set);
        EXPECT_EQ(result.name, c.set);
        EXPECT_EQ(result.state, c.state) << c.set;
        EXPECT_NE(result.faults.find(c.fault), std::string::npos) << c.set << ": " << result.faults;
        ASSERT_NE(kept(c.set), nullptr) << c.set;
        EXPECT_EQ(kept(c.set)->state, c.state) << c.set;
        EXPECT_FALSE(fs::exists(verifyfile));
    }
}

TEST_F(romchecks, AFailedRunOfABadSetNamesItsFiles) {
    if (!fs::exists(realemulator)) GTEST_SKIP() << "needs Debian's mame package";
    userealemulator();
    fakearchives();
    const char* display = std::getenv("DISPLAY");
    std::string olddisplay = display ? display : "";
    ::setenv("DISPLAY", ":987", 1);  // the emulator fails at its ROMs, before any window
    int pacman = putgame("pacman", 'n', "!none", "!none", "mame");
    answerwaits();
    rungame(pacman);
    if (olddisplay.empty()) ::unsetenv("DISPLAY");
    else ::setenv("DISPLAY", olddisplay.c_str(), 1);
    const std::string& console = screen.runconsole;
    std::size_t check = console.find("\nThe emulator's check of the ROM set pacman finds it bad:\n"
                                     "  pacman.6e: wrong length (100 bytes, 4096 expected)\n  pacman.6f: missing\n");
    ASSERT_NE(check, std::string::npos) << console;
    // The first of this program's lines under the emulator's own messages.
    EXPECT_EQ(check, 0u) << console;
    EXPECT_NE(console.find("Press a key to return to the list of games.", check), std::string::npos);
    EXPECT_EQ(kept("pacman")->state, romstate::bad);
    EXPECT_FALSE(fs::exists(verifyfile));
}

// The stand-in names two sets, then takes its time over the third.
const char* const slowcheck = R"(#!/bin/sh
printf '%s\n' "$@" > emu.args
echo "romset aaa is good"
echo "bbb         : bbb.1 (16 bytes) - NOT FOUND"
echo "romset bbb is bad"
sleep 20
echo "romset ccc is good"
echo "3 romsets found, 2 were OK." >&2
)";

std::string boxseen;

// Escape once the box counts the bad set.
bool escapeafterbad(platform::faketerminal& t) {
    if (t.row(14).find("Bad 1") != std::string::npos) {
        boxseen = t.row(9) + "\n" + t.row(12) + "\n" + t.row(14);
        t.type(std::string(1, static_cast<char>(key::escape)));
    } else {
        t.type("x");
    }
    return true;
}

TEST_F(romchecks, EscapeStopsTheCheckAndKeepsWhatWasLearnt) {
    usestandin(slowcheck);
    makearchive("roms/ccc.zip", {{"c", "c"}});
    for (const char* name : {"aaa", "bbb", "ccc"}) game(name);
    boxseen.clear();
    screen.onempty = escapeafterbad;
    auto start = std::chrono::steady_clock::now();
    romcheckend end = checkallroms(0);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_TRUE(end.done);
    EXPECT_TRUE(end.stopped);
    EXPECT_EQ(end.changed, 2);
    ASSERT_NE(kept("aaa"), nullptr);
    EXPECT_EQ(kept("aaa")->state, romstate::good);
    ASSERT_NE(kept("bbb"), nullptr);
    EXPECT_EQ(kept("bbb")->state, romstate::bad);
    EXPECT_EQ(kept("bbb")->faults, "bbb.1: missing");
    // Stopped: a set not named yet is not taken for one without files.
    EXPECT_EQ(kept("ccc"), nullptr);
    EXPECT_FALSE(fs::exists(verifyfile));
    EXPECT_EQ(lines("emu.args"),
              (std::vector<std::string>{"-rompath", fs::current_path().string() + "/roms", "-verifyroms"}));
    EXPECT_NE(boxseen.find("Checking the ROM sets"), std::string::npos) << boxseen;
    EXPECT_NE(boxseen.find("bbb"), std::string::npos) << boxseen;
    EXPECT_NE(boxseen.find("Good 1   Best available 0   Bad 1"), std::string::npos) << boxseen;
}

TEST_F(romchecks, AClassicEmulatorHasNoCheck) {
    makeemulator();
    game("pacman");
    romcheckend end = checkallroms(0);
    EXPECT_FALSE(end.done);
    EXPECT_EQ(end.changed, 0);
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_TRUE(setfactsdb.empty());
}

}  // namespace

namespace {

using namespace launchtest;

// The box's place: within the emulator's list where its facts were read
// (the devices after the systems), else estimated from the set's name.
TEST_F(romchecks, TheBoxTellsTheSetsPlaceInTheEmulatorsList) {
    usestandin(slowcheck);
    for (const char* name : {"aaa", "bbb", "ccc"}) game(name);
    for (int withfacts = 0; withfacts < 2; ++withfacts) {
        setfactsdb.clear();
        if (withfacts)
            for (const char* name : {"zzz", "bbb", "aaa", "mmm", "dev1"}) {
                setfacts facts;
                facts.name = name;
                facts.description = name;
                facts.device = std::string(name) == "dev1";
                setfactsdb.add(facts);
            }
        boxseen.clear();
        screen.onempty = escapeafterbad;
        checkallroms(0);
        // Without facts: "bb" is 11/36 + 11/36/36 of the way.
        std::string place = withfacts ? "2 of 5" : "about 31%";
        EXPECT_NE(boxseen.find("bbb"), std::string::npos) << boxseen;
        EXPECT_NE(boxseen.find(place), std::string::npos) << withfacts << "\n" << boxseen;
    }
}

}  // namespace
