// What each set is, kept in kiralo.sets: read from today's emulator's
// -listxml at the first F2, never again until its program file changes;
// catver.ini merged again when it changes; a damaged side file read again.
#include <gtest/gtest.h>

#include <string>

#include "autoadd/autoadd.h"
#include "autoadd/factsupdate.h"
#include "autoaddfixture.h"
#include "db/factsfile.h"
#include "db/setfacts.h"

namespace autoaddtest {
namespace {

// The stand-in of today's emulator, which also describes its sets.
const std::string describingscript =
    "#!/bin/sh\n"
    "echo \"$*\" >> calls.log\n"
    "case \"$1\" in\n"
    "-listxml) cat list.xml ;;\n"
    "-listfull) cat full.txt ;;\n"
    "-listclones) cat clones.txt ;;\n"
    "-listbrothers) cat brothers.txt ;;\n"
    "esac\n"
    "exit 0\n";

const std::string listxml =
    "<?xml version=\"1.0\"?>\n<mame build=\"0.251 (test)\">\n"
    "\t<machine name=\"pacman\" cloneof=\"puckman\">\n\t\t<description>Pac-Man</description>\n"
    "\t\t<year>1980</year>\n\t\t<manufacturer>Namco (Midway license)</manufacturer>\n"
    "\t\t<rom name=\"pacman.6e\" size=\"4096\"/>\n\t\t<driver status=\"good\" emulation=\"good\"/>\n\t</machine>\n"
    "\t<machine name=\"puckman\">\n\t\t<description>Puck Man</description>\n\t\t<year>1980</year>\n"
    "\t\t<manufacturer>Namco</manufacturer>\n\t\t<rom name=\"pm1.6e\" size=\"4096\"/>\n"
    "\t\t<driver status=\"good\" emulation=\"good\"/>\n\t</machine>\n</mame>\n";

class factsupdates : public todaysrun {
protected:
    void SetUp() override {
        todaysrun::SetUp();
        writebytes("mame", describingscript);
        writebytes("list.xml", listxml);
        writelists("Name:             Description:\npuckman           \"Puck Man\"\n", "Name: Clone of:\n",
                   "Source file: Name: Parent:\nnamco/pacman.cpp puckman\n");
        setfactsdb.clear();
        setfactsorigin = {};
    }
    void TearDown() override {
        setfactsdb.clear();
        setfactsorigin = {};
        todaysrun::TearDown();
    }
    // One F2 with the kept choices; gives the emulator's calls it made.
    std::string addagain() {
        fs::remove("calls.log");
        choose({});
        autoadd();
        return calls();
    }
};

TEST_F(factsupdates, TheListIsReadOnceAndAgainOnlyForAnotherProgramFile) {
    EXPECT_EQ(addagain().substr(0, 9), "-listxml\n");
    ASSERT_NE(setfactsdb.find("pacman"), nullptr);
    EXPECT_EQ(setfactsdb.find("pacman")->cloneof, "puckman");
    EXPECT_EQ(setfactsorigin.version, "0.251 (test)");
    ASSERT_TRUE(fs::exists("kiralo.sets"));
    std::string kept = readbytes("kiralo.sets");

    // The same program: its sets are known.
    EXPECT_EQ(addagain().find("-listxml"), std::string::npos);
    EXPECT_EQ(readbytes("kiralo.sets"), kept);

    // A new version of the program: read again.
    writebytes("mame", describingscript + "# a new version\n");
    EXPECT_EQ(addagain().substr(0, 9), "-listxml\n");
}

TEST_F(factsupdates, ACategoryFileIsMergedWhenItChangesWithoutAskingTheEmulator) {
    addagain();
    writebytes("catver.ini", "[Category]\npacman=Maze / Collect\npuckman=Maze * Mature *\n");
    EXPECT_EQ(addagain().find("-listxml"), std::string::npos);
    EXPECT_EQ(setfactsdb.find("pacman")->genre, "Maze / Collect");
    EXPECT_TRUE(setfactsdb.find("puckman")->mature);
    EXPECT_NE(readbytes("kiralo.sets").find("Maze / Collect"), std::string::npos);
    // A genre taken out of the file goes from the facts too.
    writebytes("catver.ini", "[Category]\npuckman=Maze\n");
    addagain();
    EXPECT_EQ(setfactsdb.find("pacman")->genre, "");
    EXPECT_FALSE(setfactsdb.find("puckman")->mature);
}

// The folders of the categorypath in the emulator's ui.ini hold both
// category files when neither the main folder nor folders/ does.
TEST_F(factsupdates, BothCategoryFilesAreFoundInTheFoldersOfTheEmulatorsCategorypath) {
    std::string ini = (fs::current_path() / "ini").string();
    askemulatorswith([ini](const std::string&) {
        emulatorinfo info;
        info.current = true;
        info.version = "0.251";
        info.settings["inipath"] = ini;
        return info;
    });
    for (const char* folder : {"ini", "cats", "more"}) fs::create_directories(folder);
    writebytes("ini/ui.ini", "categorypath              cats;more\n");
    writebytes("more/catver.ini", "[Category]\npacman=Maze / Collect\n");
    writebytes("cats/nplayers.ini", "[NPlayers]\npacman=2P alt\n");
    addagain();
    ASSERT_NE(setfactsdb.find("pacman"), nullptr);
    EXPECT_EQ(setfactsdb.find("pacman")->genre, "Maze / Collect");
    EXPECT_EQ(setfactsdb.find("pacman")->nplayers, "2P alt");
    EXPECT_EQ(setfactsorigin.catver.path, (fs::current_path() / "more/catver.ini").string());
    EXPECT_EQ(setfactsorigin.nplayers.path, (fs::current_path() / "cats/nplayers.ini").string());
}

TEST_F(factsupdates, ADamagedSideFileIsReadAgainFromTheEmulator) {
    addagain();
    writebytes("kiralo.sets", "KIRALO sets 1\nemulator\tnot a number\n\x00\x01garbage");
    setfactsdb.clear();
    setfactsorigin = {};
    EXPECT_EQ(readfactsfile(factsfilename, setfactsdb, setfactsorigin), factsread::damaged);
    EXPECT_EQ(updatesetfactsatstart(), factsupdate::unchanged);  // nothing to go by at the start
    EXPECT_EQ(addagain().substr(0, 9), "-listxml\n");
    EXPECT_NE(setfactsdb.find("puckman"), nullptr);
    EXPECT_EQ(readfactsfile(factsfilename, setfactsdb, setfactsorigin), factsread::read);
}

// At the start the kept facts are read again only when their emulator's
// program file changed.
TEST_F(factsupdates, TheStartReadsTheListAgainOnlyForANewProgramFile) {
    addagain();
    fs::remove("calls.log");
    EXPECT_EQ(updatesetfactsatstart(), factsupdate::unchanged);
    EXPECT_EQ(calls(), "");
    writebytes("mame", describingscript + "# a new version\n");
    EXPECT_EQ(updatesetfactsatstart(), factsupdate::updated);
    EXPECT_EQ(calls(), "-listxml\n");
}

}  // namespace
}  // namespace autoaddtest
