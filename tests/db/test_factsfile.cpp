// kiralo.sets: the bytes written for a known table, every fact read back,
// damaged lines skipped, a file not ours never trusted, an unchanged file
// left alone and a refused save leaving the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "db/factsfile.h"
#include "support/otheruser.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Builds a small table of sets and an origin, and checks how they pass between memory and the
// tab-separated sets file. The fixture tests write bytes, read them into a table and origin that
// may already hold something, and compare every result with literal text or with the same known
// values. The expected text follows knowntable and knownorigin field by field, so a change to one
// needs the same change in the other. The last tests look sets up singly in a table just read,
// before anything asks for its size.
factstable knowntable() {
    factstable table;
    setfacts puckman;
    puckman.name = "puckman";
    puckman.description = "Puck Man (Japan set 1)";
    puckman.year = "1980";
    puckman.manufacturer = "Namco";
    puckman.driver = puckman.emulation = setstatus::good;
    puckman.players = 2;
    puckman.controls = "joy";
    puckman.buttons = 1;
    puckman.rotate = 90;
    puckman.genre = "Maze / Collect";
    puckman.nplayers = "2P alt";
    // The faults text comes second in the struct but is the last field of a set's line in the
    // file, after the state and the two numbers.
    puckman.roms = {romstate::good, "", 12345, 1700000000};
    table.add(puckman);

    // The tab in the description and the line feed, backslashes and carriage return in the faults
    // would break a tab-separated line, so this set shows that they are escaped and come back
    // unchanged.
    setfacts pacman;
    pacman.name = "pacman";
    pacman.description = "Pac-Man (Midway)\twith a tab";
    pacman.year = "1980";
    pacman.manufacturer = "Namco (Midway license)";
    pacman.cloneof = pacman.romof = "puckman";
    pacman.runnable = false;
    pacman.needschd = pacman.mature = true;
    pacman.driver = setstatus::imperfect;
    pacman.emulation = setstatus::preliminary;
    pacman.players = 1;
    pacman.controls = "joy,dial";
    pacman.genre = "Maze";
    pacman.roms = {romstate::bad, "pacman.6e: NOT FOUND\nC:\\roms\\x: NOT FOUND\r", 99, 5};
    table.add(pacman);

    // Whatever is not set here stays at its default, so this set's line shows how defaults are
    // written: empty texts, 0 players and buttons, -1 for rotate, and unchecked roms with two -1
    // numbers.
    setfacts neogeo;
    neogeo.name = "neogeo";
    neogeo.bios = neogeo.device = neogeo.mechanical = neogeo.noromfiles = true;
    table.add(neogeo);
    return table;
}

// The nplayers source is left unset and is therefore written as an empty path with -1 and -1.
factsorigin knownorigin() {
    factsorigin origin;
    origin.emulator = {"/usr/games/mame", 1000, 1700000001};
    origin.todays = true;
    origin.version = "0.251 (unknown)";
    origin.catver = {"/home/me/My Games/catver.ini", 2000000, 1690000000};
    return origin;
}

// The first line names the format and its number; named lines follow, and the blank line ends the
// header. A file without that blank line counts as damaged.
const std::string knownheader =
    "KIRALO sets 1\n"
    "emulator\t/usr/games/mame\t1000\t1700000001\n"
    "todays\tyes\n"
    "version\t0.251 (unknown)\n"
    "catver\t/home/me/My Games/catver.ini\t2000000\t1690000000\n"
    "nplayers\t\t-1\t-1\n"
    "\n";

// The sets were added as puckman, pacman, neogeo but are written in name order. Each line has 19
// fields, and the seventh holds one letter per flag: pacman's xca stands for not runnable,
// needschd and mature, neogeo's bdme for its four flags.
const std::string knowntext = knownheader +
    "neogeo\t\t\t\t\t\tbdme\t\t\t0\t\t0\t-1\t\t\tunchecked\t-1\t-1\t\n"
    "pacman\tPac-Man (Midway)\\twith a tab\t1980\tNamco (Midway license)\tpuckman\tpuckman\txca\timperfect\t"
    "preliminary\t1\tjoy,dial\t0\t-1\tMaze\t\tbad\t99\t5\tpacman.6e: NOT FOUND\\nC:\\\\roms\\\\x: NOT FOUND\\r\n"
    "puckman\tPuck Man (Japan set 1)\t1980\tNamco\t\t\t\tgood\tgood\t2\tjoy\t1\t90\tMaze / Collect\t2P alt\tgood\t"
    "12345\t1700000000\t\n";

// A well-formed set line with one field replaced.
std::string setline(std::size_t field, const std::string& value) {
    // Tests replace fields by index, so the order must stay that of the file: 0 is the name, 1 the
    // description, 6 the flags, 7 and 8 the two statuses, 12 the rotation and 15 to 18 the roms.
    std::vector<std::string> fields = {"mid", "Middle", "1981", "Maker", "", "", "", "good", "good", "2", "joy",
                                       "1", "0", "Maze", "", "unchecked", "-1", "-1", ""};
    fields[field] = value;
    std::string line;
    for (const std::string& f : fields) line += f + "\t";
    // The loop leaves a tab after the last field too; turning it into the line feed keeps exactly
    // 19 fields, even when the last one is empty.
    line.back() = '\n';
    return line;
}

class factsfiletest : public ::testing::Test {
protected:
    // The file read into a table and origin that held something before.
    factsread readback(const std::string& bytes) {
        writebytes("kiralo.sets", bytes);
        return readfactsfile("kiralo.sets", table, origin);
    }
    // Filling both first makes a reader that adds to old contents, or leaves them after a failure,
    // show up in the checks.
    void prefill() {
        table = knowntable();
        origin = knownorigin();
    }
    tempfolder folder;
    factstable table;
    factsorigin origin;
};

// The literal comparison comes before the reading back, because a mistake made alike in writer and
// reader would survive a round trip unnoticed.
TEST_F(factsfiletest, KnownTableGivesKnownTextAndReadsBackEveryField) {
    const factstable written = knowntable();
    ASSERT_TRUE(writefactsfile("kiralo.sets", written, knownorigin()));
    EXPECT_EQ(readbytes("kiralo.sets"), knowntext);
    ASSERT_EQ(readfactsfile("kiralo.sets", table, origin), factsread::read);
    EXPECT_EQ(origin, knownorigin());
    ASSERT_EQ(table.size(), written.size());
    for (const setfacts& set : written.all()) {
        ASSERT_NE(table.find(set.name), nullptr) << set.name;
        EXPECT_TRUE(*table.find(set.name) == set) << set.name;
    }
}

TEST_F(factsfiletest, DamagedLinesAreSkippedAndTheRestKept) {
    const std::string before = setline(0, "aaa");
    const std::string after = setline(0, "zzz");
    // Each pair breaks one rule of its field. The limits differ: -1 is refused for players but is
    // a good rotation, 45 is no rotation while 0 and 90 are, and -2 is refused where -1 is
    // accepted. Status words must match in case, and a backslash needs a known letter after it.
    const std::vector<std::pair<std::size_t, std::string>> damages = {
        {0, ""}, {9, "x"}, {9, "-1"}, {11, "1.5"}, {12, "45"}, {12, ""}, {7, "fine"}, {8, "Good"}, {15, "checked"},
        {16, "-2"}, {17, "12 "}, {1, "a\\qb"}, {18, "ends in \\"}};
    for (const auto& [field, value] : damages) {
        // Every damage is tried on a whole line and on one cut to 20 characters. The usual cut
        // leaves mid, Middle, 1981 and Make, four fields of the nineteen, so a line that is too
        // short must be skipped as well.
        for (const std::string& damaged : {setline(field, value), setline(field, value).substr(0, 20) + "\n"}) {
            prefill();
            ASSERT_EQ(readback(knownheader + before + damaged + after), factsread::read) << damaged;
            EXPECT_EQ(origin, knownorigin()) << damaged;
            // Two sets means that the damaged line added nothing and that the three prefilled sets
            // are gone.
            EXPECT_EQ(table.size(), 2u) << damaged;
            EXPECT_NE(table.find("aaa"), nullptr) << damaged;
            EXPECT_NE(table.find("zzz"), nullptr) << damaged;
        }
    }
}

TEST_F(factsfiletest, ASetNamedTwiceKeepsItsLastLine) {
    // The second mid line replaces the contents but keeps the place of the first, so mid stays
    // ahead of aaa although the names sort the other way.
    ASSERT_EQ(readback(knownheader + setline(1, "First") + setline(0, "aaa") + setline(1, "Second")), factsread::read);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.all()[0].name, "mid");
    EXPECT_EQ(table.all()[0].description, "Second");
    EXPECT_EQ(table.find("aaa"), &table.all()[1]);
    EXPECT_EQ(table.find("mid"), &table.all()[0]);
}

TEST_F(factsfiletest, ANewerProgramsAdditionsArePassedOver) {
    // The letter q is no known flag; it must be passed over without losing the b before it.
    std::string line = setline(6, "bqz");
    // The insertion goes just before the line feed, giving 21 fields. The two extra ones must not
    // run into the faults, which are the last known field.
    line.insert(line.size() - 1, "\tmore\tfields");
    ASSERT_EQ(readback("KIRALO sets 1\r\nfavourites\tpacman\r\ntodays\tyes\r\n\r\n" + line), factsread::read);
    EXPECT_TRUE(origin.todays);
    ASSERT_NE(table.find("mid"), nullptr);
    const setfacts& mid = *table.find("mid");
    EXPECT_TRUE(mid.bios);
    EXPECT_FALSE(mid.mechanical);
    EXPECT_EQ(mid.roms.faults, "");
    EXPECT_EQ(mid.genre, "Maze");
}

TEST_F(factsfiletest, AFileNotOursIsDamagedAndLeavesBothEmpty) {
    // A fault in the header or a NUL byte anywhere condemns the whole file, where a bad field
    // costs one line. The NUL case has a good header, and its string is given a length of 4
    // because the plain constructor would stop at the NUL.
    const std::vector<std::string> notours = {
        "", "KIRALO sets 2\n\n" + setline(0, "mid"), "[Category]\npacman=Maze\n", "KIRALO sets 1\ntodays\tyes\n",
        "kiralo sets 1\n\n", knowntext.substr(1), knownheader + std::string("mid\0", 4) + setline(1, "x")};
    for (const std::string& bytes : notours) {
        prefill();
        EXPECT_EQ(readback(bytes), factsread::damaged) << bytes;
        EXPECT_TRUE(table.empty()) << bytes;
        EXPECT_EQ(origin, factsorigin()) << bytes;
        EXPECT_EQ(readbytes("kiralo.sets"), bytes);
    }
}

TEST_F(factsfiletest, AMissingFileLeavesBothEmpty) {
    prefill();
    EXPECT_EQ(readfactsfile("kiralo.sets", table, origin), factsread::missing);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(origin, factsorigin());
    EXPECT_FALSE(fs::exists("kiralo.sets"));
}

TEST_F(factsfiletest, AnUnchangedFileIsNotRewritten) {
    ASSERT_TRUE(writefactsfile("kiralo.sets", knowntable(), knownorigin()));
    struct stat first{};
    ASSERT_EQ(::stat("kiralo.sets", &first), 0);
    ASSERT_TRUE(writefactsfile("kiralo.sets", knowntable(), knownorigin()));
    struct stat second{};
    ASSERT_EQ(::stat("kiralo.sets", &second), 0);
    // The same inode shows that no new file was put in the old one's place, and the same time that
    // the old one was not written through.
    EXPECT_EQ(second.st_ino, first.st_ino);
    EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);

    // The sets are the same and one header line differs, which must be enough for a new write.
    factsorigin newer = knownorigin();
    newer.version = "0.252 (unknown)";
    ASSERT_TRUE(writefactsfile("kiralo.sets", knowntable(), newer));
    ASSERT_EQ(::stat("kiralo.sets", &second), 0);
    EXPECT_NE(second.st_ino, first.st_ino);
    EXPECT_EQ(readbytes("kiralo.sets"), factstext(knowntable(), newer));
}

TEST_F(factsfiletest, AFolderThatMayNotBeWrittenToKeepsTheOldFile) {
    writebytes("kiralo.sets", knowntext);
    ::chmod("kiralo.sets", 0666);
    // The file is handed to the other user and is writable to all, so a refusal can come from the
    // folder alone.
    if (otheruser::possible()) {
        ASSERT_EQ(::chown("kiralo.sets", otheruser::uid, otheruser::gid), 0);
    }
    otheruser::openfolder(false);
    factsorigin newer = knownorigin();
    // The origin has to differ from the one on the disk, or the save would succeed without writing
    // and the folder would never be tried.
    newer.todays = false;
    EXPECT_EQ(otheruser::run([&newer] {
                  return static_cast<int>(writefactsfile("kiralo.sets", knowntable(), newer).problem);
              }),
              static_cast<int>(platform::writeproblem::readonlyfolder));
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(readbytes("kiralo.sets"), knowntext);
    // A single entry in the folder shows that the refused save left no half-made file beside the
    // old one.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(factsfiletest, ASourceAsItStandsOnTheDisk) {
    writebytes("catver.ini", "[Category]\n");
    const std::string path = (folder.path() / "catver.ini").string();
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The text is 10 characters and a line feed, hence 11 bytes.
    EXPECT_EQ(sourcenow(path), (factssource{path, 11, st.st_mtim.tv_sec}));
    // A missing file, a folder and an empty path all give -1 for size and time, with the path kept
    // as it was asked for.
    for (const std::string& none : {(folder.path() / "nplayers.ini").string(), folder.path().string(), std::string()})
        EXPECT_EQ(sourcenow(none), (factssource{none, -1, -1})) << none;
}

}  // namespace

namespace {

// A start looks its sets up one by one in the file's text: each is the set
// the whole reading makes, and so is what availability reads of it.
TEST(factsfilelookups, OneByOneTheSetsAreThoseOfTheWholeReading) {
    tempfolder folder;
    const factstable written = knowntable();
    ASSERT_TRUE(writefactsfile("kiralo.sets", written, knownorigin()));
    factstable lazy;
    factsorigin origin;
    ASSERT_EQ(readfactsfile("kiralo.sets", lazy, origin), factsread::read);
    const factstable& looked = lazy;
    EXPECT_FALSE(looked.empty());
    // Nothing has asked for the table's size yet, so these look-ups come before the whole table is
    // called for by lazy.size() below.
    for (const setfacts& set : written.all()) {
        const setfacts* found = looked.find(set.name);
        ASSERT_NE(found, nullptr) << set.name;
        EXPECT_TRUE(*found == set) << set.name;
        romfacts roms;
        ASSERT_TRUE(looked.findromfacts(set.name, roms)) << set.name;
        EXPECT_EQ(roms.cloneof, set.cloneof) << set.name;
        EXPECT_EQ(roms.noromfiles, set.noromfiles) << set.name;
        EXPECT_EQ(roms.roms, set.roms.state) << set.name;
    }
    EXPECT_EQ(looked.find("nosuchset"), nullptr);
    romfacts none;
    EXPECT_FALSE(looked.findromfacts("nosuchset", none));
    // The whole table made afterwards holds them all, once.
    EXPECT_EQ(lazy.size(), written.size());
}

// Past a few look-ups every set is made; a set named twice is its last line either way.
TEST(factsfilelookups, ManyLookUpsMakeTheWholeTable) {
    factstable many;
    // The names run from set1000 to set1199, all of one length, so that name order and number
    // order agree.
    for (int i = 0; i < 200; ++i) {
        setfacts set;
        set.name = "set" + std::to_string(1000 + i);
        set.year = std::to_string(1900 + i);
        many.add(set);
    }
    factstable lazy;
    factsorigin origin;
    std::string text = factstext(many, knownorigin());
    // The added line stands after set1199, out of name order, and names set1005 again with an
    // empty year. A search that trusts the order or stops at the first match would miss it.
    ASSERT_EQ(readfactstext(text + "set1005\tagain\t\t\t\t\t\t\t\t0\t\t0\t-1\t\t\tunchecked\t-1\t-1\t\n", lazy, origin),
              factsread::read);
    const factstable& looked = lazy;
    for (int i = 0; i < 200; ++i) {
        const setfacts* found = looked.find("set" + std::to_string(1000 + i));
        ASSERT_NE(found, nullptr) << i;
        if (i == 5) EXPECT_EQ(found->description, "again");
        else EXPECT_EQ(found->year, std::to_string(1900 + i));
    }
    // The file has 201 set lines, but the repeated name must not count twice.
    EXPECT_EQ(lazy.size(), 200u);
}

}  // namespace
