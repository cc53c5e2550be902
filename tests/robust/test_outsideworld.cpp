// Faults of the world around the program, on the in-memory terminal: a
// disk that fills up during a save, and archivers that are missing, that
// fail, or that leave a read-only file behind.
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
#include "db/inifile.h"
#include "launch/launch.h"
#include "platform/fakes.h"
#include "screen/screen.h"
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
        writebytes("seen", screen.text(8) + "\n" + screen.text(10) + "\n" + std::to_string(screen.keysleft()));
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
class gamefolder : public ::testing::Test {
protected:
    void SetUp() override {
        resetgamedb();
        initscreen();
        clearscreen(0x07);
        const char* path = std::getenv("PATH");
        oldpath = path ? path : "";
        current = this;
        screen.onempty = &gamefolder::keyonwait;

        gamerecord& g = gamedb.records[0];
        setfield(g.name, "pacman");
        setfield(g.base, "!none");
        setfield(g.sample, "!none");
        setfield(g.exe, "MAME");
        setfield(g.title, "Pac-Man");
        setfield(g.extra, "!none");
        g.optindex = 0;
        gamedb.options[0] = builtindefaults;
        gamedb.options[0][3] = 'y';  // PKZIP
        gamedb.options[0][availslot] = 'y';
        gamedb.count = 1;

        zipped("roms/pacman.zip", "pacman.rom", "the rom");
        zipped("hi/hi.zip", "pacman.hi", "old scores");
        romzip = readbytes("roms/pacman.zip");
        hizip = readbytes("hi/hi.zip");
        // The emulator records that it ran and writes new high scores.
        program("mame", "PATH=/usr/bin:/bin\necho \"$1\" > emu.ran\nls pacman > emu.saw 2>&1\n"
                        "echo 'new scores' > hi/\"$1\".hi\n");
    }
    void TearDown() override {
        ::setenv("PATH", oldpath.c_str(), 1);
        current = nullptr;
        closescreen();
    }

    void program(const fs::path& file, const std::string& script) {
        writebytes(file, "#!/bin/sh\n" + script);
        fs::permissions(file, fs::perms::owner_all);
    }

    // A zip or arj archive (by its extension) of one member of that date.
    void zipped(const fs::path& archive, const std::string& member, const std::string& bytes,
                const std::string& date = "2001-01-01") {
        fs::create_directories("_z");
        writebytes(fs::path("_z") / member, bytes);
        fs::create_directories(archive.parent_path());
        std::string pack = archive.extension() == ".arj" ? "/usr/bin/arj a -y -e '" : "/usr/bin/zip -q '";
        std::string command = "cd _z && touch -d " + date + " '" + member + "' && " + pack +
                              fs::absolute(archive).string() + "' '" + member + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        fs::remove_all("_z");
    }

    // The members of a zip archive with their contents.
    std::map<std::string, std::string> members(const fs::path& archive) {
        fs::create_directories("_l");
        // An archive without members gives an empty list.
        std::string unpack = archive.extension() == ".arj" ? "/usr/bin/arj e -y '" : "/usr/bin/unzip -q -o '";
        std::string command = "cd _l && " + unpack + fs::absolute(archive).string() + "' > /dev/null 2>&1";
        std::system(command.c_str());
        std::map<std::string, std::string> result;
        for (const auto& e : fs::directory_iterator("_l")) result[e.path().filename().string()] = readbytes(e.path());
        fs::remove_all("_l");
        return result;
    }

    platform::faketerminal screen;
    tempfolder folder;
    std::string oldpath, romzip, hizip;
    std::vector<std::string> waits;  // row 8 at every key wait

private:
    static inline gamefolder* current = nullptr;
    static bool keyonwait(platform::faketerminal& terminal) {
        if (!current) return false;
        std::string row = terminal.text(8);
        std::size_t first = row.find_first_not_of(' '), last = row.find_last_not_of(' ');
        current->waits.push_back(first == std::string::npos ? "" : row.substr(first, last - first + 1));
        terminal.type(" ");
        return true;
    }
};

class archiverfault : public gamefolder, public ::testing::WithParamInterface<archivercase> {
protected:
    void SetUp() override {
        gamefolder::SetUp();
        fs::create_directory("bin");
        const archivercase& c = GetParam();
        if (c.unzip) program("bin/unzip", c.unzip);
        if (c.zip && std::string(c.zip) == "real") fs::create_symlink("/usr/bin/zip", "bin/zip");
        else if (c.zip) program("bin/zip", c.zip);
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
        // Unpacked as asked; the read-only file keeps the folder, and says so.
        EXPECT_NE(readbytes("emu.saw").find("pacman.rom"), std::string::npos);
        EXPECT_EQ(waits, (std::vector<std::string>{"Failed to remove game directory!"}));
        EXPECT_EQ(entries("pacman"), (std::vector<std::string>{"leftover.rom"}));
        EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"pacman.hi", "new scores\n"}}));
        EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    } else {
        // Nothing unpacked (at most the archiver's words), nothing
        // reported, the working folder gone; the store as it was and the
        // new scores still beside it.
        EXPECT_EQ(readbytes("emu.saw"), name == "failing" ? "kiralo.unz\n" : "");
        EXPECT_TRUE(waits.empty());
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
    EXPECT_TRUE(waits.empty());
}

INSTANTIATE_TEST_SUITE_P(archivers, archiverfault, ::testing::ValuesIn(archivercases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
