// The real program, run with its keys through a pipe on standard input.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Standard error is mixed into the output, so that the tests can check the order of all the
// program said.
struct runresult {
    int status;
    std::string output;
};

class program : public ::testing::Test {
protected:
    program() { fs::create_directory(work); }

    // Runs the program in the work folder with the keys (printf escapes) on
    // its standard input; `limits` are shell commands run first.
    runresult run(const std::string& keys, const std::string& limits = "") {
        // The status is written inside the brackets, because the pipeline as a whole would give
        // that of cat. The limits hold inside the brackets too: cat stands outside, so a file-size
        // limit does not cut off the recorded output. The keys are printf's format, so a percent
        // sign in them would have to be doubled.
        std::string command = "cd '" + work.string() + "' && printf '" + keys + "' | ( " + limits + " timeout 20 '" +
                              KIRALO_BINARY + "' 2>&1; echo $? > ../status ) | cat > ../out";
        std::system(command.c_str());
        return {std::stoi(readbytes(folder.path() / "status")), readbytes(folder.path() / "out")};
    }

    // Each text is searched from the end of the one before, so a text that comes too early counts
    // as missing. The ASSERT leaves this method only; the calling test goes on.
    void expectinorder(const std::string& output, std::initializer_list<std::string> texts) {
        std::size_t at = 0;
        for (const std::string& t : texts) {
            std::size_t found = output.find(t, at);
            ASSERT_NE(found, std::string::npos) << "missing: " << t << "\nin: " << output;
            at = found + t.size();
        }
    }

    tempfolder folder;
    fs::path work = folder.path() / "work";
};

const std::string missingprompt =
    "\n\nCan't open KIRALO.INI! File is missing or broken....\n"
    "\nOptions :\n  (C)reate a New File\n  (E)xit back to DOS\n\n";
const std::string readerrorprompt =
    "\n\nError reading INI file - Aborting....\n"
    "KIRALO.INI may be corrupted or from a previous version (the file format has\n"
    "changed a little in version 1.8 - don't panic!)\n\n"
    "\nOptions :\n  (T)ry updating INI file to new format\n  (E)xit back to DOS\n\n";
const std::string exiting = "\n\nOkay, exiting. Please read documentation.\n\n";

TEST_F(program, MissingFileArrowKeysChooseNothingAndExitGivesStatus1) {
    writebytes(work / "kirini.bak", "older backup");
    // Up, F1 and Page Down as a terminal sends them, with an x between. If their bytes were taken
    // one by one, letters would reach the prompt as answers; only the final e may choose.
    runresult r = run("\\033[A\\033OPx\\033[6~e");
    EXPECT_EQ(r.status, 1);
    expectinorder(r.output, {missingprompt, exiting});
    // The first and the last place are the same, so the word appears exactly once: the exit was
    // taken one time.
    EXPECT_EQ(r.output.find("Okay"), r.output.rfind("Okay"));
    EXPECT_FALSE(fs::exists(work / "kiralo.ini"));
    EXPECT_EQ(readbytes(work / "kirini.bak"), "older backup");
}

// A file the reader refuses never replaces the backup.
TEST_F(program, ReadErrorExitGivesStatus2AndTheBackupStays) {
    std::string file = gamedata::inifile(gamedata::generategames(2, 1));
    file.erase(file.rfind('@'));
    writebytes(work / "kiralo.ini", file);
    writebytes(work / "kirini.bak", "older backup");
    runresult r = run("\\033[Bqe");
    EXPECT_EQ(r.status, 2);
    expectinorder(r.output, {readerrorprompt, exiting});
    EXPECT_EQ(readbytes(work / "kiralo.ini"), file);
    EXPECT_EQ(readbytes(work / "kirini.bak"), "older backup");
}

// Builds a database in the old format: four lines to a record, marked by %, #, ^ and @, then an
// empty line, with the options as a last record named !kiropt. oldfile(2) gives g0, g1 and the
// options.
std::string oldfile(int games) {
    std::string file;
    for (int i = 0; i < games; ++i) {
        file += "%g" + std::to_string(i) + "\r\n#Game " + std::to_string(i) + "\r\n^!none\r\n@y00nn9nnanaAyyCyyxxxxx\r\n\r\n";
    }
    return file + "%!kiropt\r\n#Kiralo Options\r\n^!none\r\n@1y0nxxxxx\r\n\r\n";
}

TEST_F(program, TryConvertsTheFileAndEndsWithStatus0) {
    writebytes(work / "kiralo.ini", oldfile(2));
    runresult r = run("t");
    EXPECT_EQ(r.status, 0);
    expectinorder(r.output, {readerrorprompt, "Opening and reading KIRALO.INI\n",
                             "KIRALO.INI read okay! Writing updated INI file....\n",
                             "\nFile converted okay! Now re-run KIRALO! :-)\n\n"});
    std::vector<gamedata::gameentry> games = {{"g0", "Game 0"}, {"g1", "Game 1"}};
    // The conversion keeps the first 17 codes of the old line, up to "Cyy", and puts eight new
    // ones in place of the five x. In the options 1y0n stays and 31 takes the place of the x's.
    for (auto& g : games) g.codes = "y00nn9nnanaAyyCyyn" + std::string(1, '\x96') + "nA0yny";
    EXPECT_EQ(readbytes(work / "kiralo.ini"), gamedata::inifile(games, "1y0n31"));
}

// "T" on a damaged file of the current format: the file as it was outlives
// the conversion and the next start; the backup is replaced by the
// converted file only, at the next start.
TEST_F(program, ADamagedCurrentFileSurvivesTheConversionAndTheNextStart) {
    std::vector<gamedata::gameentry> games = gamedata::generategames(3, 4);
    games[1].exe = "MAME32";
    std::string file = gamedata::inifile(games);
    file.erase(file.rfind('\x82'), std::string("\x82!none\r\n").size());
    writebytes(work / "kiralo.ini", file);
    writebytes(work / "kirini.bak", "older backup");
    runresult r = run("t");
    EXPECT_EQ(r.status, 0);
    expectinorder(r.output, {readerrorprompt, "kept as it is in KIRALO.001\n", "KIRALO.001 holds them as they were.\n",
                             "\nFile converted okay! Now re-run KIRALO! :-)\n\n"});
    EXPECT_EQ(readbytes(work / "kirini.bak"), "older backup");
    r = run("\\033");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(readbytes(work / "kirini.bak"), file);
    EXPECT_EQ(readbytes(work / "kirini.bak"), readbytes(work / "kiralo.ini"));
    EXPECT_EQ(readbytes(work / "kiralo.001"), file);
}

// A write that fails part-way (the file-size limit stands for a full disk)
// leaves the old file as it was and no temporary file behind.
TEST_F(program, AConversionFailingPartWayLeavesTheOldFile) {
    // 40 games and the options make 2069 bytes, more than one block of the limit, be it 512 or
    // 1024 bytes as shells differ.
    std::string old = oldfile(40);
    writebytes(work / "kiralo.ini", old);
    runresult r = run("t", "ulimit -f 1;");
    // Going over the limit raises SIGXFSZ, which ends a process unless it is handled or ignored.
    // Status 1 and the message show that the program lives on to report the failed write.
    EXPECT_EQ(r.status, 1);
    expectinorder(r.output, {"KIRALO.INI read okay! Writing updated INI file....\n",
                             "\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n"});
    EXPECT_EQ(readbytes(work / "kiralo.ini"), old);
    // No kirini.bak is expected either: the backup of the old file is over the same limit, and its
    // unfinished copy must not stay.
    for (const auto& e : fs::directory_iterator(work)) {
        EXPECT_EQ(e.path().filename(), "kiralo.ini");
    }
}

TEST_F(program, AnEmptyFileGoesStraightToTheMainLoopAndEscapeEndsWithStatus0) {
    writebytes(work / "kiralo.ini", "");
    // An empty database is still backed up, so this older text is replaced by an empty file.
    writebytes(work / "kirini.bak", "older backup");
    runresult r = run("\\033");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.find("Can't open"), std::string::npos);
    expectinorder(r.output, {closinglines});
    EXPECT_EQ(readbytes(work / "kiralo.ini"), "");
    EXPECT_EQ(readbytes(work / "kirini.bak"), "");
}

TEST_F(program, TooManyRecordsGiveStatus2) {
    std::string file;
    // One record more than the limit. All have the same name, which makes no difference: the count
    // alone must end the run.
    for (int i = 0; i < maxrecords + 1; ++i) file += gamedata::recordbytes({"g", "Game"});
    writebytes(work / "kiralo.ini", file);
    runresult r = run("");
    EXPECT_EQ(r.status, 2);
    expectinorder(r.output, {"\n\nToo many entries in INI file - see documentation\n"});
}

// A file larger than any database (sparse, so that it costs no disk) is
// refused unread, whatever its size; nothing is written.
TEST_F(program, AFileLargerThanAnyDatabaseIsRefusedUnread) {
    for (std::uintmax_t size : {std::uintmax_t{maxinibytes} + 1, std::uintmax_t{64} << 30}) {
        { std::ofstream(work / "kiralo.ini"); }
        fs::resize_file(work / "kiralo.ini", size);
        auto started = std::chrono::steady_clock::now();
        runresult r = run("e");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(r.status, 2);
        expectinorder(r.output, {"\n\nKIRALO.INI is too large to be a database of games (KIRALO holds at most 100000)! "
                                 "Nothing was read.\n\n"});
        EXPECT_FALSE(fs::exists(work / "kirini.bak"));
    }
}

// An allocation that fails (here the memory for a large file's bytes)
// ends the program with a message and status 1, the terminal restored.
TEST_F(program, AFailedAllocationEndsWithAMessageAndStatus1) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space limit";
#endif
    { std::ofstream(work / "kiralo.ini"); }
    fs::resize_file(work / "kiralo.ini", 60'000'000);
    runresult r = run("e", "ulimit -v 40000;");
    EXPECT_EQ(r.status, 1);
    expectinorder(r.output, {"\n\nNot enough memory for KIRALO to go on! Exiting....\n\n"});
    EXPECT_FALSE(fs::exists(work / "kirini.bak"));
}

}  // namespace
