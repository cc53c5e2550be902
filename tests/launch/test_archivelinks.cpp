// Symbolic links that archives bring: none is followed. Links a ROM or
// sample archive unpacks into the working folder are gone before the next
// archiver writes its messages there or the emulator starts; a stored
// entry that is a link never comes out as one, and a link is never packed.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

class archivelinks : public launchtest {
protected:
    fs::path victim;

    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
        victim = fs::absolute("victim.txt");
        put(victim, "the user's own file\n");
        // The links the emulator finds in the working folder.
        put("emu.hook", "find pacman puckman -type l 2>/dev/null > emu.links\n");
    }

    // A zip archive that holds the files and the links (name, target), the
    // links stored as links.
    void makelinkzip(const fs::path& archive, std::initializer_list<std::pair<std::string, std::string>> files,
                     std::initializer_list<std::pair<std::string, std::string>> links) {
        fs::path work = folder.path() / "_links";
        fs::create_directories(work);
        std::string names;
        for (const auto& f : files) {
            put(work / f.first, f.second);
            names += " '" + f.first + "'";
        }
        for (const auto& l : links) {
            fs::create_symlink(l.second, work / l.first);
            names += " '" + l.first + "'";
        }
        fs::path target = fs::absolute(archive);
        fs::create_directories(target.parent_path());
        shell("cd '" + work.string() + "' && zip -q -y a.zip" + names);
        fs::rename(work / "a.zip", target);
        fs::remove_all(work);
    }
};

// Which archive of the run brings the link, and which archiver runs after
// it in the same working folder.
struct romlinkcase {
    const char* name;
    const char* base;     // the game's base, "!none" for none
    const char* sample;   // the game's sample, "!none" for none
    const char* linked;   // the archive that holds the links
    const char* after;    // the archive unpacked next
};

class romlinks : public archivelinks, public ::testing::WithParamInterface<romlinkcase> {};

TEST_P(romlinks, NoArchiverOrEmulatorWritesThroughALinkAnArchiveBrought) {
    const romlinkcase& c = GetParam();
    int game = putgame("pacman", 'y', c.base, c.sample);
    optionsof(game)[2] = '1';
    makelinkzip(c.linked, {{"linked.rom", "r1"}}, {{"kiralo.unz", victim.string()}, {"score.rom", victim.string()}});
    makearchive(c.after, {{"after.rom", "r2"}});
    rungame(game);
    EXPECT_EQ(readbytes(victim), "the user's own file\n");
    EXPECT_EQ(readbytes("emu.links"), "");
    std::string workdir = std::string(c.base) == "!none" ? "pacman" : c.base;
    std::vector<std::string> seen = lines("emu.tree");
    EXPECT_TRUE(has(seen, "./" + workdir + "/linked.rom"));
    EXPECT_TRUE(has(seen, "./" + workdir + "/after.rom"));
    EXPECT_FALSE(has(seen, "./" + workdir + "/score.rom"));
    EXPECT_FALSE(fs::exists(workdir));
}

INSTANTIATE_TEST_SUITE_P(
    archives, romlinks,
    ::testing::Values(romlinkcase{"base", "puckman", "!none", "roms/puckman.zip", "roms/pacman.zip"},
                      romlinkcase{"own", "!none", "pacsnd", "roms/pacman.zip", "samples/pacsnd.zip"}),
    [](const auto& info) { return std::string(info.param.name); });

// The store's entry pacman.hi is a link to a file of the user's: whatever
// the game's Compress option, before a run or a rename, it comes out as no
// file at all, so nothing is written through it nor packed from it.
class storelinks : public archivelinks, public ::testing::WithParamInterface<unsigned char> {};

TEST_P(storelinks, AStoredLinkIsNeverUnpackedAsOneBeforeARun) {
    int game = putgame("pacman", GetParam());
    if (GetParam() != 'n') makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    makelinkzip("hi/hi.zip", {{"galaga.hi", "g"}}, {{"pacman.hi", victim.string()}});
    rungame(game);
    EXPECT_FALSE(fs::exists("emu.oldhi"));  // the emulator found no stored scores
    EXPECT_EQ(readbytes(victim), "the user's own file\n");
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{"galaga.hi", "g"}, {"pacman.hi", "scores of pacman\n"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
}

TEST_P(storelinks, AStoredLinkIsNeverUnpackedAsOneForARename) {
    int game = putgame("puckman", GetParam());
    makelinkzip("hi/hi.zip", {{"galaga.hi", "g"}}, {{"pacman.hi", victim.string()}});
    renamegamefiles("pacman", "puckman", game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "g"}}));
    EXPECT_FALSE(fs::exists(fs::symlink_status("hi/puckman.hi")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("hi/pacman.hi")));
    EXPECT_EQ(readbytes(victim), "the user's own file\n");
}

INSTANTIATE_TEST_SUITE_P(compress, storelinks, ::testing::Values('n', 'y'),
                         [](const auto& info) { return std::string(1, static_cast<char>(info.param)); });

// The emulator itself leaves a link where its scores go: it is not packed,
// the store keeps what it held, and the screen says why.
TEST_F(archivelinks, ALinkIsNeverPacked) {
    int game = putgame("pacman");
    makearchive("hi/hi.zip", {{"pacman.hi", "old"}});
    put("emu.hook", "ln -sf '" + victim.string() + "' hi/pacman.hi\n");
    answerwaits();
    rungame(game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"pacman.hi", "old"}}));
    EXPECT_TRUE(fs::is_symlink("hi/pacman.hi"));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "File hi\\pacman.hi is a link and is not packed into hi\\hi.zip!");
    EXPECT_EQ(waitrow(0, 10), "A link is never packed: it stays as it is....");
}

}  // namespace
}  // namespace launchtest
