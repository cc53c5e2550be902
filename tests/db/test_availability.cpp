#include <filesystem>
#include <fstream>
#include <string>

#include "db/setfacts.h"
#include "dbfixture.h"

namespace {

namespace fs = std::filesystem;

class availability : public dbtest {
protected:
    void SetUp() override {
        dbtest::SetUp();
        for (const char* dir : {"roms", "alt", "roms/dkong", "alt/MAPPY", "Zaxxon"}) fs::create_directory(dir);
        for (const char* file : {"roms/pacman.zip", "roms/GALAXIAN.ZIP", "roms/pacmanx.zip", "roms/.mspacman.zip",
                                 "roms/qix.rar", "roms/frogger", "roms/1942.7z", "alt/digdug.arj", "xevious",
                                 "roms/bosco.zip.bak"}) {
            std::ofstream(file).put('r');
        }
        setfield(gamedb.feoptions.altromdir, "alt");
    }

    void addgame(const char* name, const char* base = "!none") {
        int i = gamedata::addgame({.name = name, .title = name, .base = base});
        gamedb.options[i][availslot] = '?';
    }
};

struct expectation {
    const char* name;
    const char* base;
    bool available;
};

// The folder roms is the program's own, never a set's.
const expectation games[] = {
    {"pacman", "!none", true},    {"galaxian", "!none", true},  {"dkong", "!none", true},
    {"pacmanx", "!none", true},   {"mspacman", "!none", false}, {"qix", "!none", true},
    {"frogger", "!none", true},   {"1942", "!none", true},      {"digdug", "!none", true},
    {"mappy", "!none", true},     {"xevious", "!none", true},   {"zaxxon", "!none", true},
    {"pacma", "!none", false},    {"bosco", "!none", false},     {"puckman", "pacman", true},
    {"pacman", "puckman", false}, {"roms", "!none", false},     {"PACMAN", "!none", true},
    {"pac*", "!none", true},      {"gal?xian", "!none", true},  {"junior", "!none", false},
};

TEST_F(availability, EveryGameAgainstTheFolders) {
    for (const expectation& e : games) addgame(e.name, e.base);
    checkgame(-1);
    for (int i = 0; i < gamedb.count; ++i) {
        const gamerecord& r = gamedb.records[i];
        EXPECT_EQ(optionsof(i)[availslot], games[i].available ? 'y' : 'n') << r.name << " base " << r.base;
        // The same answer as a search of the disk for this one game.
        const char* set = isunset(r.base) ? r.name : r.base;
        EXPECT_EQ(optionsof(i)[availslot] == 'y', romexists(set, gamedb.feoptions.altromdir)) << r.name;
    }
}

TEST_F(availability, OneGameAtATime) {
    for (const expectation& e : games) addgame(e.name, e.base);
    for (int i = 0; i < gamedb.count; ++i) {
        checkgame(i);
        EXPECT_EQ(optionsof(i)[availslot], games[i].available ? 'y' : 'n') << gamedb.records[i].name;
        if (i + 1 < gamedb.count) {
            EXPECT_EQ(optionsof(i + 1)[availslot], '?');
        }
    }
}

TEST_F(availability, TheAlternativeFolderOnlyWhenSet) {
    setfield(gamedb.feoptions.altromdir, "!none");
    addgame("digdug");
    addgame("mappy");
    addgame("pacman");
    checkgame(-1);
    EXPECT_EQ(optionsof(0)[availslot], 'n');
    EXPECT_EQ(optionsof(1)[availslot], 'n');
    EXPECT_EQ(optionsof(2)[availslot], 'y');
}

// An empty alternative folder is set, and names the root folder: "\\NAME.*".
TEST_F(availability, AnEmptyAlternativeFolderIsTheRoot) {
    setfield(gamedb.feoptions.altromdir, "");
    std::ofstream("tempest.zip").put('r');
    addgame("tempest");  // here, but not named exactly
    addgame("usr");      // in the root folder
    addgame("pacman");
    checkgame(-1);
    EXPECT_EQ(optionsof(0)[availslot], 'n');
    EXPECT_EQ(optionsof(1)[availslot], 'y');
    EXPECT_EQ(optionsof(2)[availslot], 'y');
    for (int i = 0; i < gamedb.count; ++i) {
        EXPECT_EQ(optionsof(i)[availslot] == 'y', romexists(gamedb.records[i].name, "")) << gamedb.records[i].name;
    }
}

TEST_F(availability, RescanOffMakesEveryGameAvailable) {
    gamedb.feoptions.rescanmode = 0;
    addgame("junior");
    addgame("pacman");
    checkgame(-1);
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(1)[availslot], 'y');
}

TEST_F(availability, TheReaderRefreshesTheFlagsUnlessRescanIsOn) {
    std::vector<gamedata::gameentry> list = {{"junior", "Junior"}, {"pacman", "Pac-Man"}};
    list[1].codes[16] = 'n';
    load(gamedata::inifile(list, "0y0n21"));
    EXPECT_EQ(optionsof(0)[availslot], 'n');
    EXPECT_EQ(optionsof(1)[availslot], 'y');
    resetgamedb();
    load(gamedata::inifile(list, "0y0n11"));
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(1)[availslot], 'n');
}

// Each check lists the folders as they are then: the check after the
// reading, and a later one after sets came and went.
TEST_F(availability, EachCheckSeesTheFoldersAsTheyAreThen) {
    std::vector<gamedata::gameentry> list = {{"pacman", "Pac-Man"}, {"junior", "Junior"}, {"qix", "Qix"}};
    load(gamedata::inifile(list, "0y0n21"));
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(1)[availslot], 'n');
    EXPECT_EQ(optionsof(2)[availslot], 'y');
    std::ofstream("roms/junior.zip").put('r');
    fs::remove("roms/qix.rar");
    checkgame(-1);
    EXPECT_EQ(optionsof(0)[availslot], 'y');
    EXPECT_EQ(optionsof(1)[availslot], 'y');
    EXPECT_EQ(optionsof(2)[availslot], 'n');
}

// Many archives, of names that differ in one letter, in letter case or
// only in their extension: every set is found or not as romexists finds it.
TEST_F(availability, ManyArchivesAnswerAsTheSearchOfTheDisk) {
    for (int i = 0; i < 600; ++i) {
        std::string name = "set" + std::to_string(i);
        if (i % 3 == 0) std::ofstream("roms/" + name + ".zip").put('r');
        if (i % 5 == 0) std::ofstream("roms/" + name + (i % 2 ? ".7Z" : ".rar")).put('r');
        if (i % 7 == 0) std::ofstream("roms/SET" + std::to_string(i) + "X.ZIP").put('r');
        addgame(name.c_str());
        addgame((name + "x").c_str());
    }
    checkgame(-1);
    int found = 0;
    for (int i = 0; i < gamedb.count; ++i) {
        const char* name = gamedb.records[i].name;
        EXPECT_EQ(optionsof(i)[availslot] == 'y', romexists(name, gamedb.feoptions.altromdir)) << name;
        found += optionsof(i)[availslot] == 'y';
    }
    EXPECT_EQ(found, 280 + 86);  // a third or a fifth of the sets, and a seventh of the x sets
}

}  // namespace

namespace {

// Sets the emulator's list describes: available by their own archive or
// folder, their parent's, or needing no ROM files; a set the emulator found
// good or best available runs wherever its files lie, and one it found bad
// stays available (the list shows it as bad).
class todaysavailability : public availability {
protected:
    void SetUp() override {
        availability::SetUp();
        setfactsdb.clear();
        for (const char* file : {"roms/puckman.zip"}) std::ofstream(file).put('r');
    }
    void TearDown() override {
        setfactsdb.clear();
        availability::TearDown();
    }
    void known(const char* name, const char* cloneof = "", bool noromfiles = false, romstate checked = romstate::unchecked) {
        setfacts facts;
        facts.name = name;
        facts.description = name;
        facts.cloneof = cloneof;
        facts.noromfiles = noromfiles;
        facts.roms.state = checked;
        setfactsdb.add(facts);
    }
};

struct todaysexpectation {
    const char* name;
    const char* cloneof;
    bool noromfiles;
    romstate checked;
    bool available;
};

const todaysexpectation todaysgames[] = {
    {"puckman", "", false, romstate::unchecked, true},          // its own archive
    {"pacman", "puckman", false, romstate::unchecked, true},    // its own and its parent's
    {"pacplus", "puckman", false, romstate::unchecked, true},   // its parent's alone
    {"mspacman", "", false, romstate::unchecked, false},        // a hidden file is none
    {"mspacmbe", "mspacman", false, romstate::unchecked, false},// neither
    {"pong", "", true, romstate::unchecked, true},              // needs no ROM files
    {"breakout", "", false, romstate::bestavailable, true},     // the emulator runs it
    {"1943", "", false, romstate::good, true},
    {"qix", "", false, romstate::bad, true},                    // bad, shown as bad
    {"junior", "", false, romstate::bad, false},                // bad and gone
    {"digdug", "", false, romstate::unchecked, true},           // the alternative folder
};

TEST_F(todaysavailability, SetsTheFactsKnowFollowTodaysEmulator) {
    for (const todaysexpectation& e : todaysgames) {
        known(e.name, e.cloneof, e.noromfiles, e.checked);
        addgame(e.name);
    }
    addgame("galaxian");       // not known: the classic rule, its own archive
    addgame("pacmanx", "zzz"); // not known: the classic rule, its base game's archive alone
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) checkgame(-1);
        else
            for (int i = 0; i < gamedb.count; ++i) checkgame(i);
        for (std::size_t k = 0; k < std::size(todaysgames); ++k)
            EXPECT_EQ(optionsof(static_cast<int>(k))[availslot], todaysgames[k].available ? 'y' : 'n')
                << todaysgames[k].name << " pass " << pass;
        EXPECT_EQ(optionsof(gamedb.count - 2)[availslot], 'y') << pass;
        EXPECT_EQ(optionsof(gamedb.count - 1)[availslot], 'n') << pass;
    }
}

}  // namespace
