// Today's emulator's list of sets read under its progress box: the whole
// list kept, Escape stopping it with nothing kept, and each failure given
// with its reason, the table as it was. The emulator is a stand-in script.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "autoadd/readsetlist.h"
#include "platform/terminal/keys.h"
#include "support/fakes.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace {

using platform::key::escape;

// Four sets on seven lines. The line numbers matter, because the failure cases expect the parser's
// errors at given lines.
const std::string setlist =
    "<?xml version=\"1.0\"?>\n"
    "<mame build=\"0.251 (test)\">\n"
    "<machine name=\"dkong\"><description>Donkey Kong (US set 1)</description><year>1981</year>"
    "<manufacturer>Nintendo of America</manufacturer><rom name=\"c_5et_g.bin\"/></machine>\n"
    "<machine name=\"pacman\" cloneof=\"puckman\" romof=\"puckman\"><description>Pac-Man (Midway)</description>"
    "<rom name=\"pacman.6e\"/></machine>\n"
    "<machine name=\"puckman\"><description>Puck Man (Japan set 1)</description><rom name=\"pm1.6e\"/></machine>\n"
    "<machine name=\"xevious\"><description>Xevious (Namco)</description><rom name=\"xvi_1.3p\"/></machine>\n"
    "</mame>\n";

// A stand-in emulator: it refuses other questions, and prints the list
// file a line at a time, pausing after each when "slow" is there.
constexpr const char* standin =
    "#!/bin/sh\n"
    "[ \"$*\" = -listxml ] || exit 9\n"
    "while IFS= read -r line; do printf '%s\\n' \"$line\"; [ -f slow ] && sleep 1; done < list.xml\n"
    "[ -f status ] && exit $(cat status)\n"
    "exit 0\n";

class readsetlisttest : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        // The script reads list.xml, slow and status from the folder it runs in, so a test steers
        // it by writing those files. It must also be made executable, or it could not be started.
        writebytes("mame", standin);
        ::chmod("mame", 0755);
        writebytes("list.xml", setlist);
        // An entry that is in none of the lists: it must be gone after a full read and still be
        // there after a stop or a failure.
        setfacts kept;
        kept.name = "kept";
        table.add(kept);
        // Keys run out: the user presses nothing more.
        screen.onempty = [](platform::faketerminal& t) {
            // A blank is not Escape, so feeding it whenever the script of keys runs out lets the
            // reading go on to its end.
            t.type(" ");
            return true;
        };
    }

    // The table and version are those of before.
    void expectuntouched() {
        EXPECT_EQ(table.size(), 1u);
        EXPECT_NE(table.find("kept"), nullptr);
        EXPECT_EQ(version, "before");
    }

    // Being a member, the folder exists before SetUp writes into it and is removed only after the
    // test is over.
    tempfolder scratch;
    factstable table;
    // Passed to readsetlist to be overwritten; "before" must survive any run that does not end in
    // read.
    std::string version = "before";
};

TEST_F(readsetlisttest, thewholelistreplacesthetable) {
    setlistoutcome outcome = readsetlist("./mame", table, version);
    EXPECT_EQ(outcome.end, setlistend::read) << outcome.reason;
    EXPECT_EQ(version, "0.251 (test)");
    // The four sets of the list and no fifth: the new list replaces the old table and is not
    // merged into it.
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.find("kept"), nullptr);
    ASSERT_NE(table.find("pacman"), nullptr);
    EXPECT_EQ(table.find("pacman")->cloneof, "puckman");
    EXPECT_EQ(table.find("dkong")->manufacturer, "Nintendo of America");
    // The box stands with the bar full.
    EXPECT_EQ(screen.text(12, 8, 56), "\xDA" + std::string(54, '\xC4') + "\xBF");
    EXPECT_EQ(screen.text(22, 9, 36), "Reading the emulator's list of sets ");
    // The bar is 45 cells wide, and the percentage takes the 5 after it.
    EXPECT_EQ(screen.text(15, 13, 50), std::string(45, '\xDB') + " 100%");
    EXPECT_EQ(screen.text(35, 15, 10), "ESC - Stop");
    EXPECT_EQ(screen.attr(30, 12), schemeattr(5));
}

TEST_F(readsetlisttest, escapestopsitandkeepsnothing) {
    // The script only asks whether the file exists, so it can be empty. The pause after each line
    // leaves time for Escape to arrive in the middle of the list.
    writebytes("slow", "");
    // Escape once the box shows a set being read; other keys before.
    screen.onempty = [](platform::faketerminal& t) {
        // Row 12 shows the name of the set being read and is blank until the first one arrives.
        // Until then 'x' is sent, which must not stop the reading.
        bool reading = t.text(13, 12, 54) != std::string(54, ' ');
        t.keys({reading ? platform::keypress::character(escape) : platform::keypress::character('x')});
        return true;
    };
    auto start = std::chrono::steady_clock::now();
    setlistoutcome outcome = readsetlist("./mame", table, version);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(outcome.end, setlistend::stopped);
    EXPECT_LT(took, 6.0);  // the whole list takes 8 s
    expectuntouched();
    // The box showed a set being read, the bar not yet full.
    EXPECT_EQ(screen.text(22, 9, 35), "Reading the emulator's list of sets");
    // dkong is the first set in the list and Escape follows as soon as a name shows, so this name
    // is still in the box.
    EXPECT_EQ(screen.text(13, 12, 54), std::string(24, ' ') + "dkong" + std::string(25, ' '));
    // 6 full cells and 39 empty ones make up the 45 of the bar.
    EXPECT_EQ(screen.text(15, 13, 50), std::string(6, '\xDB') + std::string(39, '\xB0') + "  13%");
    EXPECT_EQ(screen.text(35, 15, 10), "ESC - Stop");
}

TEST_F(readsetlisttest, failurestelltheirreasonandkeepnothing) {
    struct failure {
        const char* program;
        std::string list;
        // The exit status the script is to end with; null means no status file, and so an exit
        // with 0.
        const char* status;
        setlistend end;
        std::string_view reason;
    };
    const failure cases[] = {
        {"./nosuchmame", setlist, nullptr, setlistend::nostart, ""},
        {"./mame", setlist, "1", setlistend::failed, "exit status 1"},
        {"./mame", setlist.substr(0, setlist.size() / 2), nullptr, setlistend::failed, "no element found at line 4"},
        {"./mame", "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n<machine name=\"a\"></nomachine>\n</mame>\n",
         nullptr, setlistend::failed, "mismatched tag at line 3"},
        {"./mame", "Unknown command\n", nullptr, setlistend::failed, "syntax error at line 1"},
    };
    for (const failure& one : cases) {
        SCOPED_TRACE(one.reason);
        writebytes("list.xml", one.list);
        // The cases share one folder, so a status left by an earlier case has to be removed or it
        // would fail the later ones for the wrong reason.
        if (one.status) writebytes("status", one.status);
        else std::filesystem::remove("status");
        setlistoutcome outcome = readsetlist(one.program, table, version);
        EXPECT_EQ(outcome.end, one.end);
        EXPECT_EQ(outcome.reason, one.reason);
        // The same table and version go through every case, so they are checked after each one and
        // not just at the end.
        expectuntouched();
    }
}

}  // namespace

namespace {

// Debian's emulator, 0.251: the facts below were read once from its own
// -listxml output.
class todaysemulator : public readsetlisttest {};

TEST_F(todaysemulator, itswholelistisread) {
    ASSERT_TRUE(std::filesystem::exists("/usr/games/mame")) << "the tests need Debian's mame package";
    setlistoutcome outcome = readsetlist("mame", table, version);
    ASSERT_EQ(outcome.end, setlistend::read) << outcome.reason;
    EXPECT_EQ(version, "0.251 (unknown)");
    // The exact numbers belong to this one release of the package; with another release they have
    // to be read anew from its output.
    EXPECT_EQ(table.size(), 45294u);
    std::size_t mechanical = 0, bios = 0, devices = 0;
    for (const setfacts& set : table.all()) {
        // The flags are bools, so adding them counts the sets that have them.
        mechanical += set.mechanical;
        bios += set.bios;
        devices += set.device;
    }
    EXPECT_EQ(mechanical, 15505u);
    EXPECT_EQ(bios, 74u);
    EXPECT_EQ(devices, 5848u);

    const setfacts* puckman = table.find("puckman");
    ASSERT_NE(puckman, nullptr);
    EXPECT_EQ(puckman->description, "Puck Man (Japan set 1)");
    EXPECT_EQ(puckman->year, "1980");
    EXPECT_EQ(puckman->manufacturer, "Namco");
    // A set that is no clone has an empty cloneof; pacman below names puckman as its parent.
    EXPECT_EQ(puckman->cloneof, "");
    EXPECT_EQ(puckman->rotate, 90);
    EXPECT_EQ(puckman->players, 2);
    EXPECT_EQ(puckman->controls, "joy");
    EXPECT_EQ(puckman->driver, setstatus::good);
    EXPECT_FALSE(puckman->noromfiles);

    const setfacts* pacman = table.find("pacman");
    ASSERT_NE(pacman, nullptr);
    EXPECT_EQ(pacman->description, "Pac-Man (Midway)");
    EXPECT_EQ(pacman->manufacturer, "Namco (Midway license)");
    EXPECT_EQ(pacman->cloneof, "puckman");
    EXPECT_EQ(pacman->romof, "puckman");

    const setfacts* wheeler = table.find("18w");
    ASSERT_NE(wheeler, nullptr);
    EXPECT_TRUE(wheeler->mechanical);
    EXPECT_EQ(wheeler->description, "18 Wheeler (set 1)");
    // Several kinds of control are joined with commas, in one string.
    EXPECT_EQ(wheeler->controls, "paddle,pedal");
    EXPECT_EQ(wheeler->buttons, 3);
    EXPECT_EQ(wheeler->driver, setstatus::preliminary);
    // -1 stands for a set without a rotation, so it cannot be mistaken for a real angle such as
    // puckman's 90.
    EXPECT_EQ(wheeler->rotate, -1);

    const setfacts* neogeo = table.find("neogeo");
    ASSERT_NE(neogeo, nullptr);
    EXPECT_TRUE(neogeo->bios);
    EXPECT_FALSE(neogeo->mechanical);
    EXPECT_EQ(neogeo->description, "Neo-Geo MV-6F");
    EXPECT_EQ(neogeo->buttons, 4);

    const setfacts* pong = table.find("pong");
    ASSERT_NE(pong, nullptr);
    // pong is a set without any ROM files, the opposite of puckman above.
    EXPECT_TRUE(pong->noromfiles);
    EXPECT_EQ(pong->year, "1972");
    EXPECT_EQ(pong->controls, "paddle");
}

}  // namespace
