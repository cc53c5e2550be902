// Auto-add from today's emulator's lists: no -noclones, the clone list
// leaving clones out, sets that cannot be run (absent from -listbrothers)
// left out, and descriptions with quotes inside; the reader's names.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoaddfixture.h"
#include "launch/emulator.h"

namespace autoaddtest {
namespace {

// The last two names are 16 and 17 letters long, one on each side of the limit. The chess title
// has quotes of its own inside the quotes that enclose it.
const std::string todaysfull =
    "Name:             Description:\n"
    "pacman            \"Pac-Man (Midway)\"\n"
    "puckman           \"Puckman (Japan set 1)\"\n"
    "chessc10          \"Chess Challenger \"10\" (model CCX)\"\n"
    "z80               \"Zilog Z80\"\n"
    "samples           \"Samples\"\n"
    "sixteencharsname  \"Sixteen characters\"\n"
    "seventeencharsnam \"Seventeen characters\"\n";
const std::string todaysclones =
    "Name:             Clone of:\n"
    "puckman           pacman\n";
// z80 is missing, so this list rules it out. samples and the name of 17 are present, so they must
// be rejected for other reasons: no ROM file and too long a name.
const std::string todaysbrothers =
    "Source file:         Name:            Parent:\n"
    "namco/pacman.cpp     pacman\n"
    "namco/pacman.cpp     puckman          pacman\n"
    "fidelity/chess.cpp   chessc10\n"
    "misc/samples.cpp     samples\n"
    "misc/long.cpp        sixteencharsname\n"
    "misc/long.cpp        seventeencharsnam\n";

class todayslists : public todaysrun {
protected:
    void SetUp() override {
        todaysrun::SetUp();
        writelists(todaysfull, todaysclones, todaysbrothers);
        // samples gets no ROM file here on purpose; the folder of that name made below must not be
        // taken for one.
        for (const char* set : {"chessc10", "z80", "sixteencharsname", "seventeencharsnam"})
            writebytes(fs::path("roms") / (std::string(set) + ".zip"), "");
        fs::create_directory("samples");
    }
};

TEST_F(todayslists, AddsRunnableSetsAndReadsQuotesInsideDescriptions) {
    choose({});
    ASSERT_TRUE(autoadd());
    // z80 is a device, samples a set whose ROMs are absent (the folder is
    // the program's own); a name of 17 is never a set.
    EXPECT_EQ(names(), (std::vector<std::string>{"chessc10", "pacman", "puckman", "sixteencharsname"}));
    EXPECT_STREQ(find("chessc10")->title, "Chess Challenger \"10\" (model CCX)");
    EXPECT_STREQ(find("puckman")->base, "pacman");
    EXPECT_EQ(calls(), "-listxml\n-listclones\n-listfull\n-listbrothers\n");  // its sets described first
    EXPECT_TRUE(kirfiles().empty());
}

TEST_F(todayslists, WithoutClonesTheCloneListLeavesThemOut) {
    // Add clones: NO, Call -listclones for Base: NO.
    choose({down, down, down, right, down, right});
    ASSERT_TRUE(autoadd());
    EXPECT_EQ(names(), (std::vector<std::string>{"chessc10", "pacman", "sixteencharsname"}));
    EXPECT_EQ(calls(), "-listxml\n-listclones\n-listfull\n-listbrothers\n");  // its sets described first
}

TEST_F(todayslists, AnEmulatorWithoutTheRunnableListAddsEverySet) {
    // The error text is no brother list, so nothing is ruled out as unrunnable and z80 is added.
    // samples still lacks a ROM file and the name of 17 is still too long.
    writebytes("brothers.txt", "Error: unknown option: -listbrothers\n");
    choose({});
    ASSERT_TRUE(autoadd());
    EXPECT_EQ(names(), (std::vector<std::string>{"chessc10", "pacman", "puckman", "sixteencharsname", "z80"}));
}

TEST_F(todayslists, AClassicEmulatorStillGetsNoclones) {
    askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    writebytes("full-noclones.txt", "Name: Description:\npacman \"Pac-Man (Midway)\"\n");
    writebytes("mame", emulatorscript);
    fs::permissions("mame", fs::perms::owner_all);
    choose({down, down, down, right, down, right});
    ASSERT_TRUE(autoadd());
    EXPECT_EQ(calls(), "-listfull -noclones\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"pacman"}));
}

// While the emulator's list of its sets is read, its box stands on the
// screen under the question, not on the question.
TEST_F(todayslists, TheListsBoxStandsOnTheScreenUnderTheQuestion) {
    std::string script = todaysscript;
    script.insert(script.find("esac"), "-listxml) sleep 0.3 ;;\n");
    writebytes("mame", script);
    static bool boxseen, questionseen;
    boxseen = questionseen = false;
    screen.onempty = [](platform::faketerminal& t) {
        if (t.text(22, 9, 35) == "Reading the emulator's list of sets") {
            boxseen = true;
            bool frame = t.text(12, 6, 56).find('\xDA') != std::string::npos;
            if (frame || t.text(12, 7, 56).find("Auto-Add!") != std::string::npos) questionseen = true;
        }
        return false;
    };
    choose({});
    ASSERT_TRUE(autoadd());
    EXPECT_TRUE(boxseen);
    EXPECT_FALSE(questionseen);
}

// Puts a text into a temporary file for readlistentry and closes it at the end of the scope. The
// rewind is needed between writing and reading, and makes the first entry the first one read.
// Copies would close the file twice, so it is used only as a local.
struct openlist {
    std::FILE* file;
    explicit openlist(const std::string& text) : file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::rewind(file);
    }
    ~openlist() { std::fclose(file); }
};

TEST(todaysentries, NamesUpToSixteenAreReadWholeLongerOnesAreSeenAsLonger) {
    // Each call reads on from where the last one stopped. The third name has 32 letters, and
    // getting "C" after it shows that an overlong name does not put the reader out of step.
    openlist list("sixteencharsname  \"A\"\nseventeencharsnam \"B\"\nthirtytwocharactersinthisdevicex \"C\"\n");
    EXPECT_EQ(readlistentry(list.file).name, "sixteencharsname");
    EXPECT_GT(readlistentry(list.file).name.size(), longestsetname);
    listentry third = readlistentry(list.file);
    EXPECT_GT(third.name.size(), longestsetname);
    EXPECT_EQ(third.description, "C");
}

TEST(todaysentries, TheDescriptionEndsAtTheLastQuoteOfItsLine) {
    // Line b has no closing quote, so its text runs over the line end to the quote that opens c,
    // with the line end read as a blank and the first letter made a capital. What is left of line
    // c then gives the odd name x". Line d must come out right again, although no line end follows
    // it.
    openlist list("a \"Say \"hi\" twice\"  \nb \"no end\nc \"x\" \"y\"\r\nd \"last\"");
    EXPECT_EQ(readlistentry(list.file).description, "Say \"hi\" twice");
    // No closing quote on its line: the old rule, up to the next quote.
    listentry b = readlistentry(list.file);
    EXPECT_EQ(b.name, "b");
    EXPECT_EQ(b.description, "No end c ");
    listentry next = readlistentry(list.file);
    EXPECT_EQ(next.name, "x\"");
    listentry d = readlistentry(list.file);
    EXPECT_EQ(d.name, "d");
    EXPECT_EQ(d.description, "Last");
    EXPECT_EQ(readlistentry(list.file).name, "!done");
}

TEST(runnablesets, ReadsTheNamesOfTheBrotherList) {
    runnablesets sets(todaysbrothers);
    EXPECT_TRUE(sets.known());
    EXPECT_TRUE(sets.runnable("puckman"));
    EXPECT_TRUE(sets.runnable("chessc10"));
    EXPECT_FALSE(sets.runnable("z80"));
    // The source file column must not be taken for a name.
    EXPECT_FALSE(sets.runnable("pacman.cpp"));
    // The second line looks like an entry, but without the heading of a brother list the text
    // counts as unknown.
    EXPECT_FALSE(runnablesets("Usage: mame\npacman x\n").known());
    EXPECT_FALSE(runnablesets("").known());
}

}  // namespace
}  // namespace autoaddtest
