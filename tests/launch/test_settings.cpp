// Clearing a game's high scores and configuration (F4), and renaming its
// files with the game.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Sets up two games with loose files and two names close to pacman, so a test can check both that
// the game's files change and that its neighbours' do not.
class settingstest : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        // Each file's content is its own path, so a later read tells whether a file was replaced
        // by another.
        for (const char* file : {"hi/pacman.hi", "hi/pacmanx.hi", "hi/galaga.hi", "cfg/pacman.cfg", "cfg/pacman.dsw",
                                 "cfg/pacman.key", "cfg/pac.cfg", "cfg/galaga.cfg"})
            put(file, file);
    }
    // pacmanx.hi would be caught by matching a name's beginning, and pac.cfg by a wild card such
    // as pac*.
    std::vector<std::string> others() {
        return {"cfg/galaga.cfg", "cfg/pac.cfg", "hi/galaga.hi", "hi/pacmanx.hi"};
    }
    void expectpresent(const std::vector<std::string>& files, bool present) {
        for (const std::string& f : files) EXPECT_EQ(fs::exists(f), present) << f;
    }
};

TEST_F(settingstest, TheBoxAsksForHighScoresThenConfiguration) {
    int game = putgame("pacman");
    answerwaits("n");
    // The x is neither yes nor no and must be passed over; the n then answers the first question.
    // The second question finds no scripted key and falls to the "n" of answerwaits, which records
    // its screen.
    screen.type("xn");
    clearsettings(game);
    // The first unscripted wait is the second question.
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 10), "\xB3      Do you want to clear the Configuration for      \xB3");
    EXPECT_EQ(waitrow(0, 7), "\xB3                    Clear Settings                    \xB3");
    EXPECT_NE(waitrow(0, 11).find("Pac-Man?"), std::string::npos);
    EXPECT_EQ(waitrow(0, 13), "\xB3                     Press (Y/N)                      \xB3");
}

// The answers are the keys for the two questions in order, high scores first. They also serve as
// the test's name, so they must be letters.
struct clearcase {
    const char* answers;
    std::vector<std::string> cleared;
    std::vector<std::string> kept;
};

class clearplain : public settingstest, public ::testing::WithParamInterface<clearcase> {};

TEST_P(clearplain, RemovesExactlyTheGamesOwnFiles) {
    int game = putgame("pacman");
    screen.type(GetParam().answers);
    clearsettings(game);
    expectpresent(GetParam().cleared, false);
    expectpresent(GetParam().kept, true);
    expectpresent(others(), true);
    // Both keys must be used up: a question left out would leave one over.
    EXPECT_EQ(screen.keysleft(), 0u);
}

// Configuration means .cfg, .dsw and .key together. "nY" also shows that a capital letter counts
// as yes.
INSTANTIATE_TEST_SUITE_P(answers, clearplain,
                         ::testing::Values(clearcase{"nn", {}, {"hi/pacman.hi", "cfg/pacman.cfg", "cfg/pacman.key"}},
                                           clearcase{"nY", {"cfg/pacman.cfg", "cfg/pacman.dsw", "cfg/pacman.key"},
                                                     {"hi/pacman.hi"}},
                                           clearcase{"yn", {"hi/pacman.hi"}, {"cfg/pacman.cfg"}},
                                           clearcase{"yy", {"hi/pacman.hi", "cfg/pacman.cfg", "cfg/pacman.dsw",
                                                            "cfg/pacman.key"}, {}}),
                         [](const auto& info) { return std::string(info.param.answers); });

// Every run uses the stores whatever the Compress option, and a run that
// could not pack leaves loose files: F4 clears both, for every code.
class clearstored : public settingstest, public ::testing::WithParamInterface<unsigned char> {};

TEST_P(clearstored, WithAStoreArchiveTheEntriesAndTheLooseFilesGo) {
    int game = putgame("pacman", GetParam());
    // The loose files from SetUp are still there, so the game has its scores both in the store and
    // beside it.
    makearchive("hi/hi.zip", {{"pacman.hi", "a"}, {"galaga.hi", "b"}});
    makearchive("cfg/cfg.zip", {{"pacman.cfg", "c"}, {"pacman.key", "d"}, {"galaga.cfg", "e"}});
    screen.type("yy");
    clearsettings(game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    // The store holds no .dsw entry while the loose files include one; clearing must manage with
    // either set.
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{"galaga.cfg", "e"}}));
    expectpresent({"hi/pacman.hi", "cfg/pacman.cfg", "cfg/pacman.dsw", "cfg/pacman.key"}, false);
    expectpresent(others(), true);
    // The work file is looked for in both store folders as well as in the main folder, because
    // clearing works from inside the store folders.
    expectpresent({"hi/kiralo.unz", "cfg/kiralo.unz", "kiralo.unz"}, false);
}

INSTANTIATE_TEST_SUITE_P(compress, clearstored, ::testing::Values('n', 'y', 'x'),
                         [](const auto& info) { return std::string(1, static_cast<char>(info.param)); });

TEST_F(settingstest, ClearingOnlyTheHighScoresLeavesTheConfigurationStore) {
    int game = putgame("pacman", 'n');
    makearchive("hi/hi.zip", {{"pacman.hi", "a"}, {"galaga.hi", "b"}});
    makearchive("cfg/cfg.zip", {{"pacman.cfg", "c"}});
    screen.type("yn");
    clearsettings(game);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    // The "n" for the configuration must protect the store entry as well as the loose files
    // checked below.
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{"pacman.cfg", "c"}}));
    expectpresent({"cfg/pacman.cfg", "cfg/pacman.dsw", "cfg/pacman.key"}, true);
}

TEST_F(settingstest, AWildCardInTheNameClearsNoOtherGamesFiles) {
    // Read as patterns, "pac*" would cover pacman and pacmanx, and "pacman?" would cover
    // pacmanx.hi. Both questions are answered with yes, so nothing but the handling of the name
    // protects those files.
    for (const char* name : {"pac*", "pacman?"}) {
        int game = putgame(name);
        std::vector<std::string> before = tree();
        screen.type("yy");
        clearsettings(game);
        EXPECT_EQ(tree(), before) << name;
    }
}

TEST_F(settingstest, PkzipWithoutAStoreClearsThePlainFile) {
    // The option asks for zip, but there is no hi.zip, so the loose file has to be deleted
    // directly.
    int game = putgame("pacman", 'y');
    screen.type("yn");
    clearsettings(game);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
}

TEST_F(settingstest, AMissingStoreFolderEndsTheProgram) {
    fs::remove_all("cfg");
    int game = putgame("pacman");
    answerwaits();
    // The high scores are declined, so the failure comes from the change into the missing cfg
    // folder.
    screen.type("ny");
    // The program's end reaches the test as an exception carrying the exit status. If
    // clearsettings returned normally, ADD_FAILURE would report it.
    try {
        clearsettings(game);
        ADD_FAILURE() << "the program did not end";
    } catch (const platform::processexit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(waitrow(0, 8), "Failed to change to game/settings directory!");
    EXPECT_NE(screen.printed.find("WARNING! KIRALO exited abnormally"), std::string::npos);
    EXPECT_EQ(fs::current_path(), folder.path());
    // The abnormal exit has been gone through, so the screen is set up again before the fixture is
    // torn down.
    initscreen();
}

TEST_F(settingstest, RenameMovesTheSettingsHighScoresConfigurationAndRoms) {
    put("settings/pacman.dsw", "dsw");
    put("settings/pacman.key", "key");
    put("roms/pacman.zip", "zip");
    // The record already carries the new name; the old one is known only from the first argument
    // of renamesettings.
    int game = putgame("puckman");
    EXPECT_TRUE(renamesettings("pacman", "puckman", game));
    for (const char* f : {"settings/puckman.dsw", "settings/puckman.key", "hi/puckman.hi", "cfg/puckman.cfg",
                          "roms/puckman.zip"})
        EXPECT_TRUE(fs::exists(f)) << f;
    for (const char* f : {"settings/pacman.dsw", "hi/pacman.hi", "cfg/pacman.cfg", "roms/pacman.zip"})
        EXPECT_FALSE(fs::exists(f)) << f;
    // The configuration's .dsw and .key files are not the game's settings.
    expectpresent({"cfg/pacman.dsw", "cfg/pacman.key"}, true);
}

TEST_F(settingstest, RenameTakesTheRomArchiveOfTheGamesArchiver) {
    put("roms/pacman.zip", "zip");
    put("roms/pacman.arj", "arj");
    // Both archives exist, and the code 'a' decides that the .arj moves while the .zip keeps its
    // old name.
    int game = putgame("puckman", 'a');
    EXPECT_TRUE(renamesettings("pacman", "puckman", game));
    EXPECT_TRUE(fs::exists("roms/puckman.arj"));
    EXPECT_TRUE(fs::exists("roms/pacman.zip"));
}

TEST_F(settingstest, RenameToTheSameNameTouchesNothing) {
    std::vector<std::string> before = tree();
    // Equal names count as success with nothing to do. putgame adds no file, so the snapshot may
    // be taken before it.
    EXPECT_TRUE(renamesettings("pacman", "pacman", putgame("pacman")));
    EXPECT_EQ(tree(), before);
}

TEST_F(settingstest, RenameNeverReplacesAnotherGamesFile) {
    int game = putgame("galaga");
    // galaga.hi already exists, so the rename must report failure. The contents below, equal to
    // the paths, prove that neither file was moved over the other.
    EXPECT_FALSE(renamesettings("pacman", "galaga", game));
    EXPECT_EQ(readbytes("hi/galaga.hi"), "hi/galaga.hi");
    EXPECT_EQ(readbytes("hi/pacman.hi"), "hi/pacman.hi");
}

TEST_F(settingstest, RenameRefusesNamesThatAreNotPlain) {
    std::vector<std::string> before = tree();
    // Joined to a folder, this new name would lead out of it, so it is refused before a file is
    // moved.
    EXPECT_FALSE(renamesettings("pacman", "../pacman", putgame("pacman")));
    EXPECT_EQ(tree(), before);
}

// A name that cannot be run (it reads as a switch or a list) is still a
// file name here: its files follow the game to its new, plain name.
TEST_F(settingstest, RenameAwayFromARefusedNameMovesItsFiles) {
    // The old name needs to be only a usable file name, while the new one must be plain. "-rf"
    // would read as a switch if it were handed to a command.
    for (const char* old : {"-rf", "@list", "!x"}) {
        std::string o = old;
        put("roms/" + o + ".zip", "zip");
        put("hi/" + o + ".hi", "hi");
        put("settings/" + o + ".dsw", "dsw");
        int game = putgame("rf", 'y');
        EXPECT_TRUE(renamesettings(old, "rf", game)) << old;
        EXPECT_EQ(readbytes("roms/rf.zip"), "zip") << old;
        EXPECT_EQ(readbytes("hi/rf.hi"), "hi") << old;
        EXPECT_EQ(readbytes("settings/rf.dsw"), "dsw") << old;
        EXPECT_FALSE(fs::exists("roms/" + o + ".zip")) << old;
        // The renamed files are removed before the next round, because a rename does not replace a
        // file that exists.
        for (const char* f : {"roms/rf.zip", "hi/rf.hi", "settings/rf.dsw"}) fs::remove(f);
    }
}

TEST_F(settingstest, UnpackAndRepackMoveTheStoredFilesToTheNewName) {
    makearchive("hi/hi.zip", {{"pacman.hi", "a"}, {"galaga.hi", "b"}});
    // With the loose file gone, the content "a" read below can come only from the store.
    fs::remove("hi/pacman.hi");
    int game = putgame("puckman", 'y');
    unpacksettings("hi", "pacman");
    EXPECT_EQ(readbytes("hi/pacman.hi"), "a");
    // The order matters: the entry is unpacked under the old name, the loose file is renamed, and
    // repacking then deletes the old entry and moves the new file in. So pacman.hi with "a" ends
    // as puckman.hi with "a", and galaga.hi stays.
    EXPECT_TRUE(renamesettings("pacman", "puckman", game));
    repacksettings("hi", "pacman", "puckman");
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}, {"puckman.hi", "a"}}));
    EXPECT_FALSE(fs::exists("hi/puckman.hi"));
    EXPECT_FALSE(fs::exists("kiralo.unz"));
}

// Every run uses the stores, whatever the Compress option: the rename
// takes the stored entries and the loose files to the new name for every
// code, and nothing stays under the old one.
class renamestored : public settingstest, public ::testing::WithParamInterface<unsigned char> {};

TEST_P(renamestored, TheStoredEntriesAndTheLooseFilesTakeTheNewName) {
    makearchive("hi/hi.zip", {{"pacman.hi", "stored"}, {"galaga.hi", "b"}});
    makearchive("cfg/cfg.zip", {{"pacman.cfg", "stored cfg"}, {"galaga.cfg", "e"}});
    // Only the configuration's loose file is removed. hi/pacman.hi stays beside the stored entry,
    // so the high scores exist twice under the old name.
    fs::remove("cfg/pacman.cfg");
    int game = putgame("puckman", GetParam());
    // One call does the whole job for both stores. Where a loose and a stored file share the name,
    // the stored one wins: puckman.hi must hold "stored", not the loose file's text.
    renamegamefiles("pacman", "puckman", game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}, {"puckman.hi", "stored"}}));
    EXPECT_EQ(members("cfg/cfg.zip"),
              (std::map<std::string, std::string>{{"galaga.cfg", "e"}, {"puckman.cfg", "stored cfg"}}));
    expectpresent({"hi/pacman.hi", "hi/puckman.hi", "cfg/pacman.cfg", "cfg/puckman.cfg", "kiralo.unz"}, false);
    expectpresent(others(), true);
}

INSTANTIATE_TEST_SUITE_P(compress, renamestored, ::testing::Values('n', 'y'),
                         [](const auto& info) { return std::string(1, static_cast<char>(info.param)); });

TEST_F(settingstest, UnpackAndRepackDoNothingWithoutAStore) {
    std::vector<std::string> before = tree();
    unpacksettings("hi", "pacman");
    repacksettings("hi", "pacman", "puckman");
    // Without a store, repacking must neither create one nor take the loose files away.
    EXPECT_EQ(tree(), before);
}

}  // namespace
}  // namespace launchtest
