// What the start makes of a kiralo.ini that reads but is damaged, of a
// whole kiralo.ini.new that a save cut short left beside it, and of the
// backup's place: nothing is written before the user chooses, and a
// damaged file never replaces the backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

class damagedstart : public ::testing::Test {
protected:
    void SetUp() override { resetgamedb(); }

    // Opens the bytes as kiralo.ini the way the start does; the exit
    // status when the program ended, else -1.
    int open(const std::string& bytes) {
        writebytes("kiralo.ini", bytes);
        try {
            openstart(bytes);
        } catch (const platform::processexit& e) {
            return e.status;
        }
        return -1;
    }

    static std::set<std::string> files() {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
        return names;
    }

    tempfolder folder;
    platform::faketerminal terminal;
    const std::string backup = gamedata::inifile(gamedata::generategames(13, 3));
};

struct damagecase {
    const char* label;
    std::string bytes;
    const char* said;  // what the prompt says is wrong
};

const std::string demo = gamedata::inifile(gamedata::generategames(5, 7));
const std::string noreserved = "it lacks the records of the default options and the settings";
const damagecase damagecases[] = {
    {"nulbytes", std::string(1411, '\0'), "it lacks the records of the default options and the settings"},
    {"empty", "", "it holds no games"},
    {"cutatarecordboundary", demo.substr(0, demo.find("%!kirdef")), "it lacks the records of the default options and the settings"},
    {"cutinsidethelastoptionline", demo.substr(0, demo.size() - 6), "its last record is cut short"},
    {"nulsafterthelastrecord", demo + std::string(4096, '\0'), "its last record is cut short"},
    {"onlythereservedrecords", gamedata::inifile({}), "it holds no games"},
};

class damagedfile : public damagedstart, public ::testing::WithParamInterface<damagecase> {};

TEST_P(damagedfile, SaysWhatIsWrongAndExitWritesNothing) {
    writebytes("kirini.bak", backup);
    terminal.press(platform::scan::up);
    terminal.type("xe");
    EXPECT_EQ(open(GetParam().bytes), 2);
    EXPECT_EQ(terminal.printed, std::string("\n\nKIRALO.INI looks damaged: ") + GetParam().said +
                                    "!\nThe backup KIRINI.BAK holds 13 games.\n"
                                    "\nOptions :\n  (B)ackup KIRINI.BAK in its place (KIRALO.INI is kept as it is)\n"
                                    "  (O)pen KIRALO.INI as it is\n  (E)xit back to DOS\n\n"
                                    "\n\nOkay, exiting. Please read documentation.\n\n");
    EXPECT_EQ(readbytes("kirini.bak"), backup);
    EXPECT_EQ(readbytes("kiralo.ini"), GetParam().bytes);
    EXPECT_EQ(files(), (std::set<std::string>{"kiralo.ini", "kirini.bak"}));
}

TEST_P(damagedfile, BackupTakesItsPlaceAndTheFileIsKept) {
    writebytes("kirini.bak", backup);
    terminal.type("b");
    EXPECT_EQ(open(GetParam().bytes), -1);
    EXPECT_EQ(gamedb.count, 13);
    EXPECT_EQ(readbytes("kiralo.ini"), backup);
    EXPECT_EQ(readbytes("kirini.bak"), backup);
    EXPECT_EQ(readbytes("kiralo.001"), GetParam().bytes);
    EXPECT_NE(terminal.printed.find("KIRINI.BAK takes the place of KIRALO.INI, which is kept as it was in KIRALO.001\n"),
              std::string::npos);
}

TEST_P(damagedfile, OpenAsItIsLeavesTheBackup) {
    writebytes("kirini.bak", backup);
    terminal.type("o");
    EXPECT_EQ(open(GetParam().bytes), -1);
    EXPECT_LT(gamedb.count, 13);
    EXPECT_EQ(readbytes("kirini.bak"), backup);
    EXPECT_EQ(readbytes("kiralo.ini"), GetParam().bytes);
    EXPECT_EQ(files(), (std::set<std::string>{"kiralo.ini", "kirini.bak"}));
}

INSTANTIATE_TEST_SUITE_P(cases, damagedfile, ::testing::ValuesIn(damagecases),
                         [](const auto& info) { return std::string(info.param.label); });

// Without a whole backup holding games there is nothing to offer: an empty
// file opens as always, a damaged one is told and may be opened.
TEST_F(damagedstart, WithoutAWholeBackupAnEmptyFileOpensAndADamagedOneIsTold) {
    writebytes("kirini.bak", demo.substr(0, demo.size() - 6));
    EXPECT_EQ(open(""), -1);
    EXPECT_EQ(terminal.printed, "");
    EXPECT_EQ(readbytes("kirini.bak"), "");

    terminal.type("bo");
    EXPECT_EQ(open(std::string(1411, '\0')), -1);
    EXPECT_EQ(terminal.printed, "\n\nKIRALO.INI looks damaged: " + noreserved +
                                    "!\nThere is no whole backup (KIRINI.BAK) to put in its place.\n"
                                    "\nOptions :\n  (O)pen KIRALO.INI as it is\n  (E)xit back to DOS\n\n");
    EXPECT_EQ(readbytes("kirini.bak"), "");
    EXPECT_EQ(files(), (std::set<std::string>{"kiralo.ini", "kirini.bak"}));
}

TEST_F(damagedstart, AWholeFileIsBackedUpWithoutAWord) {
    writebytes("kirini.bak", backup);
    EXPECT_EQ(open(demo), -1);
    EXPECT_EQ(terminal.printed, "");
    EXPECT_EQ(gamedb.count, 5);
    EXPECT_EQ(readbytes("kirini.bak"), demo);
}

// A save in place torn by a crash: the new contents, then the old tail, or
// a file cut short; kiralo.ini.new beside it is whole.
TEST_F(damagedstart, AWholeNewFileTakesThePlaceOfATornOne) {
    const std::string old = gamedata::inifile(gamedata::generategames(17, 1));
    const std::string fresh = gamedata::inifile(gamedata::generategames(13, 2));
    for (const std::string& torn : {fresh + old.substr(fresh.size()), fresh.substr(0, 700)}) {
        resetgamedb();
        terminal.printed.clear();
        fs::remove("kiralo.001");
        writebytes("kiralo.ini.new", fresh);
        EXPECT_EQ(open(torn), -1);
        EXPECT_EQ(terminal.printed,
                  "KIRALO.INI.NEW takes the place of KIRALO.INI, which is kept as it was in KIRALO.001\n");
        EXPECT_EQ(gamedb.count, 13);
        EXPECT_EQ(readbytes("kiralo.ini"), fresh);
        EXPECT_EQ(readbytes("kirini.bak"), fresh);
        EXPECT_EQ(readbytes("kiralo.001"), torn);
        EXPECT_FALSE(fs::exists("kiralo.ini.new"));
    }
}

// A whole new file beside a whole, different kiralo.ini is offered.
TEST_F(damagedstart, AWholeNewFileBesideAWholeFileIsOffered) {
    const std::string fresh = gamedata::inifile(gamedata::generategames(13, 2));
    const std::string offer =
        "\n\nKIRALO.INI.NEW, the whole file of a save that was cut short, differs from KIRALO.INI.\n"
        "\nOptions :\n  (N)ew file KIRALO.INI.NEW in its place (KIRALO.INI is kept as it is)\n"
        "  (O)pen KIRALO.INI as it is\n  (E)xit back to DOS\n\n";
    writebytes("kiralo.ini.new", fresh);
    terminal.type("o");
    EXPECT_EQ(open(demo), -1);
    EXPECT_EQ(terminal.printed, offer);
    EXPECT_EQ(gamedb.count, 5);
    EXPECT_EQ(readbytes("kiralo.ini.new"), fresh);

    resetgamedb();
    terminal.printed.clear();
    terminal.type("n");
    EXPECT_EQ(open(demo), -1);
    EXPECT_EQ(terminal.printed,
              offer + "KIRALO.INI.NEW takes the place of KIRALO.INI, which is kept as it was in KIRALO.001\n");
    EXPECT_EQ(gamedb.count, 13);
    EXPECT_EQ(readbytes("kiralo.ini"), fresh);
    EXPECT_EQ(readbytes("kiralo.001"), demo);
    EXPECT_FALSE(fs::exists("kiralo.ini.new"));
}

// A new file that is not whole was cut while written, before the copy
// began: kiralo.ini is the old file, whole, and the new one stays unused.
// One equal to kiralo.ini was copied: it goes.
TEST_F(damagedstart, ANewFileCutOrEqualIsNotOffered) {
    const std::string cut = demo.substr(0, demo.size() / 2);
    writebytes("kiralo.ini.new", cut);
    EXPECT_EQ(open(gamedata::inifile(gamedata::generategames(3, 4))), -1);
    EXPECT_EQ(terminal.printed, "");
    EXPECT_EQ(readbytes("kiralo.ini.new"), cut);

    writebytes("kiralo.ini.new", demo);
    EXPECT_EQ(open(demo), -1);
    EXPECT_EQ(terminal.printed, "");
    EXPECT_FALSE(fs::exists("kiralo.ini.new"));
}

// The backup and the kept copies are written of the program's own accord:
// a link in their place is replaced by a regular file, never written
// through.
struct linkcase {
    const char* label;
    const char* target;  // what the link names
    bool targetthere;    // the target exists, holding "their own"
};

const linkcase linkcases[] = {
    {"toanotherfile", "theirs.txt", true},
    {"toafileholdingthebytes", "theirs.txt", true},
    {"tonothing", "nothere.txt", false},
};

class linkinplace : public damagedstart, public ::testing::WithParamInterface<linkcase> {};

TEST_P(linkinplace, TheBackupReplacesTheLinkItself) {
    const std::string theirs = std::string(GetParam().label) == "toafileholdingthebytes" ? demo : "their own";
    if (GetParam().targetthere) writebytes(GetParam().target, theirs);
    fs::create_symlink(GetParam().target, "kirini.bak");
    EXPECT_EQ(open(demo), -1);
    EXPECT_FALSE(fs::is_symlink("kirini.bak"));
    EXPECT_EQ(readbytes("kirini.bak"), demo);
    if (GetParam().targetthere) EXPECT_EQ(readbytes(GetParam().target), theirs);
    else EXPECT_FALSE(fs::exists(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(cases, linkinplace, ::testing::ValuesIn(linkcases),
                         [](const auto& info) { return std::string(info.param.label); });

// A link to another file is passed over for the next name; a link to
// nothing is replaced.
TEST_F(damagedstart, TheKeptCopyReplacesALinkToNothingAndPassesOverALinkToAFile) {
    fs::create_symlink("nothere.txt", "kiralo.001");
    writebytes("theirs.txt", "their own");
    fs::create_symlink("theirs.txt", "kiralo.002");
    EXPECT_EQ(keepasitis(demo), "KIRALO.001");
    EXPECT_FALSE(fs::is_symlink("kiralo.001"));
    EXPECT_FALSE(fs::exists("nothere.txt"));
    EXPECT_EQ(keepasitis("other bytes"), "KIRALO.003");
    EXPECT_EQ(readbytes("theirs.txt"), "their own");
    EXPECT_EQ(readbytes("kiralo.001"), demo);
    EXPECT_EQ(readbytes("kiralo.003"), "other bytes");
}

}  // namespace

// A file the reader refuses (a record without its title line) gets the
// read-error prompt; with a whole backup beside it the prompt also offers
// the backup, which then takes the file's place, the file kept as it was.
namespace {

std::string refusedfile() {
    std::string bytes = gamedata::inifile(gamedata::generategames(4, 5));
    bytes.erase(bytes.find("#"), bytes.find("\r\n", bytes.find("#")) + 2 - bytes.find("#"));
    return bytes;
}

const char* const readerrortext =
    "\n\nError reading INI file - Aborting....\n"
    "KIRALO.INI may be corrupted or from a previous version (the file format has\n"
    "changed a little in version 1.8 - don't panic!)\n\n";

TEST_F(damagedstart, TheReadErrorPromptOffersAWholeBackup) {
    const std::string refused = refusedfile();
    writebytes("kirini.bak", backup);
    terminal.type("b");
    EXPECT_EQ(open(refused), -1);
    EXPECT_EQ(terminal.printed.substr(0, terminal.printed.find("KIRINI.BAK takes")),
              std::string(readerrortext) +
                  "\nOptions :\n  (T)ry updating INI file to new format\n"
                  "  (B)ackup KIRINI.BAK in its place (KIRALO.INI is kept as it is)\n"
                  "  (E)xit back to DOS\n\n");
    EXPECT_EQ(gamedb.count, 13);
    EXPECT_EQ(readbytes("kiralo.ini"), backup);
    EXPECT_EQ(readbytes("kiralo.001"), refused);
    EXPECT_EQ(readbytes("kirini.bak"), backup);
}

TEST_F(damagedstart, WithoutAWholeBackupTheReadErrorPromptIsAsAlways) {
    const std::string refused = refusedfile();
    writebytes("kirini.bak", refused);
    terminal.type("be");
    EXPECT_EQ(open(refused), 2);
    EXPECT_EQ(terminal.printed, std::string(readerrortext) +
                                    "\nOptions :\n  (T)ry updating INI file to new format\n  (E)xit back to DOS\n\n"
                                    "\n\nOkay, exiting. Please read documentation.\n\n");
    EXPECT_EQ(files(), (std::set<std::string>{"kiralo.ini", "kirini.bak"}));
    EXPECT_EQ(readbytes("kiralo.ini"), refused);
}

}  // namespace
