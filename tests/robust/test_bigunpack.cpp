// A ROM archive that unpacks to more than the disk holds (a zip bomb), or
// one that takes long: refused before it is unpacked when its listed
// sizes would not fit; Escape stops the unpacking, and TERM acts at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "launch/launchfixture.h"
#include "launch/unpacking.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

// Two things are checked: listedsize on plain listing text, and whole runs of rungame against a
// roms/pacman.zip made for the purpose. One archive is tiny but claims a huge size, so the refusal
// can be tested without filling a disk; the others really unpack to hundreds of megabytes, which
// leaves time to interrupt them. After a run the tests look for traces: emu.args would show that
// the emulator started, and a pacman folder that unpacked files stayed behind.
struct listingcase {
    const char* listing;
    // Empty when the listing gives no total, or one too large for 64 bits, as in the case with 23
    // nines.
    std::optional<std::uint64_t> total;
};

TEST(listedsize, IsReadFromTheSummaryLineOfEachArchiver) {
    const listingcase cases[] = {
        {"2 files, 3000003 bytes uncompressed, 2926 bytes compressed:  99.9%\n", 3000003},
        {"1 file, 1125899906842624 bytes uncompressed, 3 bytes compressed:  100.0%\n", 1125899906842624ULL},
        {"Filename       Original Compressed Ratio\n------------ ---------- ----------\n"
         "a.bin           3000000        835 0.000 27-01-01 15:48:42\n------------ ---------- ----------\n"
         "     2 files    3000003        838 0.000 \n",
         3000003},
        {"     1 file         12         12 1.000\n", 12},
        {"Empty zipfile.\n", std::nullopt},
        {"2 files, 99999999999999999999999 bytes uncompressed\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const listingcase& c : cases) EXPECT_EQ(listedsize(c.listing), c.total) << c.listing;
}

class bigunpack : public launchtest::launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }

    // roms/pacman.zip holding one entry of so many zero bytes.
    void zeroarchive(std::uint64_t megabytes) {
        fs::create_directories("roms");
        shell("head -c " + std::to_string(megabytes) + "M /dev/zero > pacman.rom && zip -q -1 roms/pacman.zip pacman.rom"
              " && rm pacman.rom");
    }

    // roms/pacman.zip whose listing claims a petabyte for a small entry:
    // the size of its zip64 field in the central directory is changed.
    void lyingarchive() {
        put("_z/pacman.rom", "rom");
        // The -fz switch forces zip64 fields even for this three-byte entry, which gives the code
        // below an eight-byte size to overwrite.
        shell("cd _z && zip -q -fz ../pacman.zip pacman.rom");
        fs::remove_all("_z");
        std::string bytes = readbytes("pacman.zip");
        std::size_t central = bytes.find("PK\x01\x02");
        ASSERT_NE(central, std::string::npos);
        auto word = [&](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        // A central directory header has 46 fixed bytes, then the name, then the extra fields;
        // their lengths are the little-endian words at offsets 28 and 30. With the ten-byte name
        // pacman.rom the extra fields start at central + 56.
        std::size_t extra = central + 46 + word(central + 28), end = extra + word(central + 30);
        bool patched = false;
        // Each extra field is a two-byte id, a two-byte length and the data, so the step is 4 plus
        // that length.
        for (std::size_t at = extra; at + 4 <= end; at += 4 + word(at + 2)) {
            if (word(at) != 1) continue;
            // The uncompressed size comes first in the zip64 field, low byte first: a 4 in byte 6
            // is 4 * 2^48 = 2^50.
            for (int b = 0; b < 8; ++b) bytes[at + 4 + b] = static_cast<char>(b == 6 ? 4 : 0);  // 2^50
            patched = true;
        }
        ASSERT_TRUE(patched);
        fs::create_directories("roms");
        writebytes("roms/pacman.zip", bytes);
        fs::remove("pacman.zip");
    }
};

TEST_F(bigunpack, AnArchiveThatWouldNotFitIsRefusedAndNothingIsUnpacked) {
    int game = putgame("pacman", 'y');
    // An ASSERT inside the helper only returns from the helper; this wrapper makes its failure end
    // the test too.
    ASSERT_NO_FATAL_FAILURE(lyingarchive());
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "Not enough disk space to unpack ..\\roms\\pacman.zip!");
    // 2^50 bytes are 1073741824 times 2^20 bytes, and the message is expected to show one more.
    EXPECT_EQ(waitrow(0, 10).substr(0, 20), "It needs 1073741825 ");
    EXPECT_EQ(waitrow(0, 12), "The game is not run.");
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_EQ(fs::current_path(), folder.path());
}

TEST_F(bigunpack, EscapeStopsTheUnpackingAndTheFolderGoes) {
    int game = putgame("pacman", 'y');
    zeroarchive(300);
    // The key is queued before the run, so it is already waiting when the unpacking starts.
    screen.typeahead("\x1b");
    auto start = clock_type::now();
    rungame(game);
    EXPECT_LT(clock_type::now() - start, std::chrono::milliseconds(700));
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_EQ(fs::current_path(), folder.path());
}

TEST_F(bigunpack, TermDuringAnUnpackingActsWithinASecond) {
    int game = putgame("pacman", 'y');
    zeroarchive(1024);
    makearchive("hi/hi.zip", {{"pacman.hi", "old scores"}});
    // The signal is expected to end the whole process, so the run needs one of its own.
    pid_t child = ::fork();
    if (child == 0) {
        rungame(game);
        ::_exit(0);
    }
    auto begun = clock_type::now();
    while (!fs::exists("pacman/pacman.rom") && clock_type::now() - begun < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file has only just appeared; the extra time lets the signal arrive with the unpacking
    // well under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto sent = clock_type::now();
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) != child) {
        // This limit only keeps the test from hanging; a child killed here fails the checks on
        // time and signal below.
        if (clock_type::now() - sent > std::chrono::seconds(20)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - sent);
    std::printf("TERM during a 1 GB unpacking ended the program in %lld ms\n", static_cast<long long>(took.count()));
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"pacman.hi", "old scores"}}));
}

}  // namespace
