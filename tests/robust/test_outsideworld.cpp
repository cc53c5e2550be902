// Faults of the world around the program, on the in-memory terminal: a
// disk that fills up during a save, and archivers that are missing, that
// fail, or that leave a read-only file in the working folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "browser/browserstate.h"
#include "db/inifile.h"
#include "launch/launch.h"
#include "launch/launchfixture.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save that runs into the file-size limit (what a full disk looks like to
// the program) in a child process: the failure screen and a key wait, the
// old file as it was and nothing beside it; the database stays in memory
// and saves in full once there is room again.
TEST(diskfull, ASaveBeyondTheFileSizeLimitFailsKeepsTheOldFileAndCanBeRepeated) {
    platform::faketerminal screen;
    tempfolder folder;
    resetgamedb();
    initscreen();
    const std::string old = gamedata::inifile(gamedata::generategames(3, 4));
    writebytes("kiralo.ini", old);
    std::vector<gamedata::gameentry> games = gamedata::generategames(200, 7);
    gamedata::fillgamedb(games);
    constexpr rlim_t limit = 4096;

    pid_t child = fork();
    if (child == 0) {
        // SIGXFSZ stays at its default: ending the child is the program's
        // fault, not the test's.
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(3);
        screen.type("k");
        bool saved = saveini();
        writebytes("seen", screen.row(8) + "\n" + screen.row(10) + "\n" + std::to_string(screen.keysleft()));
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::string seen = readbytes("seen");
    EXPECT_NE(seen.find("Failed to write KIRALO.INI file!"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Check free disk space and file attributes!"), std::string::npos) << seen;
    EXPECT_EQ(seen.substr(seen.rfind('\n') + 1), "0");  // the key was waited for
    EXPECT_EQ(readbytes("kiralo.ini"), old);
    EXPECT_EQ(entries("."), (std::vector<std::string>{"kiralo.ini", "seen"}));

    fs::remove("seen");
    ASSERT_EQ(gamedb.count, 200);
    EXPECT_TRUE(saveini());
    const std::string saved = readbytes("kiralo.ini");
    EXPECT_GT(saved.size(), limit);
    EXPECT_EQ(saved, gamedata::inifile(games));
    EXPECT_EQ(entries("."), (std::vector<std::string>{"kiralo.ini"}));
    closescreen();
}

// What stands in for zip and unzip on a PATH of the test's own.
struct archivercase {
    const char* name;
    const char* unzip;  // script body, or null for no unzip at all
    const char* zip;    // the same for zip; "real" for Info-ZIP's own
};

const archivercase archivercases[] = {
    {"missing", nullptr, nullptr},
    {"failing", "echo 'unzip: cannot do that' >&2; exit 9\n", "echo 'zip: cannot do that' >&2; exit 15\n"},
    // Unpacking the ROMs leaves a read-only file beside the ROMs.
    {"readonly",
     "case \"$*\" in *roms/*) /usr/bin/unzip \"$@\"; echo left > leftover.rom; /bin/chmod a-w leftover.rom;;"
     " *) exec /usr/bin/unzip \"$@\";; esac\n",
     "real"},
};

// One game, pacman, in a main folder of its own with a ROM archive, a store
// of high scores and an emulator stand-in; every key wait is answered.
class gamefolder : public launchtest::launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        answerwaits();
        putgame("pacman", 'y');
        makearchive("roms/pacman.zip", {{"pacman.rom", "the rom"}});
        makearchive("hi/hi.zip", {{"pacman.hi", "old scores"}});
        romzip = readbytes("roms/pacman.zip");
        hizip = readbytes("hi/hi.zip");
        // The emulator records that it ran and writes new high scores.
        makeprogram("mame", "#!/bin/sh\nPATH=/usr/bin:/bin\necho \"$1\" > emu.ran\nls pacman > emu.saw 2>&1\n"
                            "echo 'new scores' > hi/\"$1\".hi\n");
    }

    // The members of a zip archive with their contents, listed by the
    // system's unzip whatever the PATH; an archive without members (which
    // unzip calls a failure) gives an empty list.
    std::map<std::string, std::string> members(const fs::path& archive) {
        fs::create_directories("_l");
        std::string command = "cd _l && /usr/bin/unzip -q -o '" + fs::absolute(archive).string() + "' > /dev/null 2>&1";
        std::system(command.c_str());
        std::map<std::string, std::string> result;
        for (const auto& e : fs::directory_iterator("_l")) result[e.path().filename().string()] = readbytes(e.path());
        fs::remove_all("_l");
        return result;
    }

    // Row 8 at every key wait.
    std::vector<std::string> waitrows() {
        std::vector<std::string> rows;
        for (std::size_t wait = 0; wait < waits.size(); ++wait) rows.push_back(waitrow(wait, 8));
        return rows;
    }

    std::string romzip, hizip;
};

class archiverfault : public gamefolder, public ::testing::WithParamInterface<archivercase> {
protected:
    void SetUp() override {
        gamefolder::SetUp();
        fs::create_directory("bin");
        const archivercase& c = GetParam();
        if (c.unzip) makeprogram("bin/unzip", std::string("#!/bin/sh\n") + c.unzip);
        if (c.zip && std::string(c.zip) == "real") fs::create_symlink("/usr/bin/zip", "bin/zip");
        else if (c.zip) makeprogram("bin/zip", std::string("#!/bin/sh\n") + c.zip);
        ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    }
};

// The game runs whatever the archiver did; the ROM archive and the stored
// high scores are never lost; the run ends in the main folder.
TEST_P(archiverfault, TheGameRunsAndNoArchiveOrScoreIsLost) {
    const std::string name = GetParam().name;
    rungame(0);
    EXPECT_EQ(fs::current_path(), folder.path());
    EXPECT_EQ(readbytes("emu.ran"), "pacman\n");
    EXPECT_EQ(readbytes("roms/pacman.zip"), romzip);
    if (name == "readonly") {
        // Unpacked as asked; the read-only file goes with the folder the
        // run made.
        EXPECT_NE(readbytes("emu.saw").find("pacman.rom"), std::string::npos);
        EXPECT_TRUE(waits.empty());
        EXPECT_FALSE(fs::exists("pacman"));
        EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"pacman.hi", "new scores\n"}}));
        EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    } else {
        // Nothing unpacked (at most the archiver's words), the working
        // folder gone; the store as it was and the new scores still beside
        // it. The line after the run says that the store is not used:
        // without the archivers, or because they could not unpack it.
        EXPECT_EQ(readbytes("emu.saw"), name == "failing" ? "kiralo.unz\n" : "");
        EXPECT_EQ(waitrows(), (std::vector<std::string>{
                                  name == "missing"
                                      ? "Store hi\\hi.zip is not used: without unzip it could not be unpacked."
                                      : "Store hi\\hi.zip is not used: pacman's entries cannot be unpacked."}));
        EXPECT_FALSE(fs::exists("pacman"));
        EXPECT_EQ(readbytes("hi/hi.zip"), hizip);
        EXPECT_EQ(readbytes("hi/pacman.hi"), "new scores\n");
    }
}

// Clearing the stored high scores: whatever the archiver did, the program
// is back in the main folder with its scratch file gone.
TEST_P(archiverfault, ClearingTheStoredScoresEndsInTheMainFolderWithoutScratchFiles) {
    screen.type("yn");
    clearsettings(0);
    EXPECT_EQ(fs::current_path(), folder.path());
    EXPECT_EQ(entries("hi"), (std::vector<std::string>{"hi.zip"}));
    if (std::string(GetParam().name) == "readonly")
        EXPECT_TRUE(members("hi/hi.zip").empty());
    else
        EXPECT_EQ(readbytes("hi/hi.zip"), hizip);
    // Without the archivers the store is not used, and the clearing says so;
    // an archiver that fails is named with the store it could not clear.
    if (std::string(GetParam().name) == "missing")
        EXPECT_EQ(waitrows(),
                  (std::vector<std::string>{"Store hi\\hi.zip is not used: without unzip it could not be unpacked."}));
    else if (std::string(GetParam().name) == "failing")
        EXPECT_EQ(waitrows(), (std::vector<std::string>{"Failed to clear the entries of 'pacman' in hi\\hi.zip!"}));
    else
        EXPECT_TRUE(waits.empty());
}

INSTANTIATE_TEST_SUITE_P(archivers, archiverfault, ::testing::ValuesIn(archivercases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
