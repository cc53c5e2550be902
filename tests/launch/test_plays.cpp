// What a run leaves in kiralo.own, and today's emulator's favorites.ini
// kept in step with KIRALO's favourites before and after it.
#include <regex>

#include "db/owngames.h"
#include "db/setfacts.h"
#include "launch/emulator.h"
#include "launch/favoritesini.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

const std::string bom = "\xEF\xBB\xBF";
// A file with no favourites yet: the mark of UTF-8, the two section lines and a blank line.
// Entries follow directly after it.
const std::string header = bom + "[ROOT_FOLDER]\n[Favorite]\n\n";

// An entry as the emulator 0.251 writes it for a machine marked in its menu.
std::string entry(const std::string& name, const std::string& description) {
    // An entry is 16 lines, blank ones included, with the name on the first and the eighth.
    // Nothing separates one entry from the next, so a single line too few or too many would shift
    // all that follow.
    return name + "\n" + description + "\n\n\n\n0\n\n" + name + "\n\n\n\n1\n\n\n\n1\n";
}

// Sleeps as long as emu.sleep says; may put its own favorites.ini (emu.favorites) in place.
const char* const playscript = R"(#!/bin/sh
sleep $(cat emu.sleep 2>/dev/null || echo 0)
[ -f emu.favorites ] && cp emu.favorites myui/favorites.ini
exit 0
)";

// A shell script stands in for the emulator, and the answers given for it make it pass for today's
// version. Its favourites file is found in steps: the inipath setting leads to ini/ui.ini, whose
// ui_path leads to myui, where favorites.ini lies. A test sets the script's behaviour through
// emu.sleep and emu.favorites before the run.
class plays : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeprogram("mame", playscript);
        fs::create_directories("myui");
        std::string ini = (fs::current_path() / "ini").string();
        // The folder is captured by value because the function is called during the tests, long
        // after SetUp's own string is gone.
        askemulatorswith([ini](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.version = "0.251";
            info.settings["rompath"] = "";
            info.settings["inipath"] = ini;
            return info;
        });
        put("ini/ui.ini", "# the emulator's own\nui_path                   myui\n");
        ::setenv("DISPLAY", ":kiralo-test", 1);
        // The facts are shared by the whole test program, so they are cleared both here and in
        // TearDown. The descriptions added below are the ones KIRALO writes into new entries.
        setfactsdb.clear();
        for (auto [name, description] : {std::pair{"pacman", "Pac-Man (Midway)"}, std::pair{"galaga", "Galaga (Namco rev. B)"}}) {
            setfacts facts;
            facts.name = name;
            facts.description = description;
            setfactsdb.add(facts);
        }
    }
    void TearDown() override {
        ::unsetenv("DISPLAY");
        setfactsdb.clear();
        launchtest::TearDown();
    }
};

TEST_F(plays, ARunCountsOnePlayItsSecondsAndItsEnd) {
    int game = putgame("pacman");
    put("emu.sleep", "1");
    rungame(game);
    EXPECT_EQ(owngames.plays("pacman"), 1);
    EXPECT_GE(owngames.seconds("pacman"), 1);
    // The script sleeps one second, but starting it takes time as well, so the count in whole
    // seconds may come to 2.
    EXPECT_LE(owngames.seconds("pacman"), 2);
    std::string own = readbytes("kiralo.own");
    std::smatch line;
    // After the name come the favourite mark ("-" for none, "*" for one), the plays, the seconds
    // and the end of the last run. The second group is that end, compared with lastend below.
    ASSERT_TRUE(std::regex_search(own, line, std::regex("\npacman +- 1 ([12]) (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\n")))
        << own;
    EXPECT_EQ(line[2].str(), owngames.lastend("pacman"));
    put("emu.sleep", "0");
    rungame(game);
    EXPECT_EQ(owngames.plays("pacman"), 2);
}

// Two refusals, first for want of any display (X or Wayland) and then of a program named
// nosuchmame; neither may even create kiralo.own.
TEST_F(plays, ARunRefusedBeforeTheEmulatorStartsRecordsNothing) {
    int game = putgame("pacman");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    answerwaits();
    rungame(game);
    EXPECT_EQ(waitrow(0, 8).find("The emulator has no display to draw on!") != std::string::npos, true);
    EXPECT_EQ(owngames.plays("pacman"), 0);
    EXPECT_FALSE(fs::exists("kiralo.own"));
    int missing = putgame("galaga", 'n', "!none", "!none", "nosuchmame");
    rungame(missing);
    EXPECT_EQ(owngames.plays("galaga"), 0);
    EXPECT_FALSE(fs::exists("kiralo.own"));
}

// There is no favorites.ini at first, so the run creates it, header included. dkong is marked but
// left out, having no game in the database, and galaga is left out because it is not marked.
TEST_F(plays, KiralosFavouritesReachTheEmulatorsFileInItsOwnLayout) {
    int game = putgame("pacman");
    putgame("galaga");
    owngames.setfavourite("pacman", true);
    owngames.setfavourite("dkong", true);   // no game of the database
    rungame(game);
    EXPECT_EQ(readbytes("myui/favorites.ini"), header + entry("pacman", "Pac-Man (Midway)"));
}

// galaga was marked in the emulator's menu outside KIRALO: it becomes a
// favourite here; entries of no game of the database stay as they were.
TEST_F(plays, TheEmulatorsOwnMarksAreTakenAndItsOtherEntriesStay) {
    int game = putgame("pacman");
    putgame("galaga");
    // A software entry also has 16 lines, but fills some that a machine's leaves blank; it must
    // come through byte for byte.
    std::string software = "sonic\nSonic\n\n1991\nSega\n0\ncart\ngenesis\nmegadriv\nmegadriv_cart\ncart\n0\n\n\n\n1\n";
    put("myui/favorites.ini", header + entry("galaga", "Galaga") + entry("zaxxon", "Zaxxon") + software);
    owngames.setfavourite("pacman", true);
    rungame(game);
    // galaga keeps the description "Galaga" from the file, though the facts have a longer one:
    // entries already there are not rewritten, and pacman's new one goes at the end.
    EXPECT_EQ(readbytes("myui/favorites.ini"),
              header + entry("galaga", "Galaga") + entry("zaxxon", "Zaxxon") + software + entry("pacman", "Pac-Man (Midway)"));
    EXPECT_TRUE(owngames.isfavourite("galaga"));
    EXPECT_FALSE(owngames.isfavourite("zaxxon"));
    EXPECT_NE(readbytes("kiralo.own").find("\ngalaga           * 0 0 -\n"), std::string::npos) << readbytes("kiralo.own");
}

// A game unmarked in KIRALO leaves the emulator's file; the others stay.
TEST_F(plays, AGameUnmarkedHereLeavesTheEmulatorsFile) {
    putgame("pacman");
    int galaga = putgame("galaga");
    put("myui/favorites.ini", header + entry("galaga", "Galaga") + entry("pacman", "Pac-Man (Midway)"));
    owngames.setfavourite("pacman", true);
    // A mark found only in the file would otherwise be taken over as a favourite, as in the test
    // above. Naming galaga makes KIRALO's side win for that one game.
    sharefavorites(galaga);
    EXPECT_EQ(readbytes("myui/favorites.ini"), header + entry("pacman", "Pac-Man (Midway)"));
    EXPECT_FALSE(owngames.isfavourite("galaga"));
}

TEST_F(plays, FavouritesMarkedInTheEmulatorsMenuDuringARunComeBack) {
    int game = putgame("pacman");
    putgame("galaga");
    owngames.setfavourite("pacman", true);
    // In its menu the user marks galaga and unmarks pacman.
    put("emu.favorites", header + entry("galaga", "Galaga (Namco rev. B)"));
    // The run first writes pacman into the file, then the script replaces it. A favourite missing
    // before the run is added to the file, but one missing after it was unmarked in the menu and
    // loses its mark here.
    rungame(game);
    EXPECT_TRUE(owngames.isfavourite("galaga"));
    EXPECT_FALSE(owngames.isfavourite("pacman"));
    EXPECT_NE(readbytes("kiralo.own").find("\ngalaga           * 0 0 -\n"), std::string::npos);
    // Only the star is looked for, since pacman may well have a line of its own for the play just
    // counted.
    EXPECT_EQ(readbytes("kiralo.own").find("pacman           *"), std::string::npos);
}

// The emulator's marks taken before the run stay in kiralo.own though the
// emulator then cannot start; no play is counted.
TEST_F(plays, MarksTakenFromTheEmulatorsFileAreKeptWhenItCannotStart) {
    int game = putgame("pacman");
    putgame("galaga");
    // The script is there, but its interpreter is not, so the failure comes only when the system
    // tries to start it, after the marks have been taken.
    makeprogram("mame", "#!/nonexistent/interpreter\n");
    put("myui/favorites.ini", header + entry("galaga", "Galaga"));
    answerwaits();
    rungame(game);
    EXPECT_EQ(waitrow(0, 8), "Failed to start the emulator!");
    EXPECT_TRUE(owngames.isfavourite("galaga"));
    EXPECT_EQ(owngames.plays("pacman"), 0);
    EXPECT_NE(readbytes("kiralo.own").find("\ngalaga           * 0 0 -\n"), std::string::npos) << readbytes("kiralo.own");
}

TEST_F(plays, AnUnreadableFileIsLeftAsItIsAndNamed) {
    int game = putgame("pacman");
    owngames.setfavourite("pacman", true);
    // The entry breaks off after three lines. Writing the file anew from what could be read would
    // lose the user's text, so it has to stay byte for byte the same.
    const std::string odd = "[ROOT_FOLDER]\n[Favorite]\n\npacman\nonly three\nlines\n";
    put("myui/favorites.ini", odd);
    answerwaits();
    rungame(game);
    EXPECT_EQ(readbytes("myui/favorites.ini"), odd);
    EXPECT_NE(waitrow(0, 8).find("The emulator's favourites file cannot be read:"), std::string::npos);
    EXPECT_NE(waitrow(0, 10).find("myui/favorites.ini"), std::string::npos);
    // The message does not stop the run: the game is still played and counted.
    EXPECT_EQ(owngames.plays("pacman"), 1);
}

TEST(favoritesfile, ReadsWhatTheEmulatorWritesAndWritesItBack) {
    std::string text = header + entry("pong", "Pong (Rev E) [TTL]");
    auto entries = readfavorites(text);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].name(), "pong");
    EXPECT_TRUE((*entries)[0].issystem());
    EXPECT_EQ(favoritestext(*entries), text);
    // An entry built from just a name and a description gives the same bytes as one read from the
    // emulator's own text.
    EXPECT_EQ(favoritestext({systementry("pong", "Pong (Rev E) [TTL]")}), text);
    // Also refused are a text without its first section line, an entry cut off after its name, and
    // a section called Favorites instead of Favorite.
    for (std::string bad : {std::string(""), std::string("[Favorite]\n"), header + "pong\n",
                            "[ROOT_FOLDER]\n[Favorites]\n\n" + entry("pong", "Pong")})
        EXPECT_FALSE(readfavorites(bad)) << bad;
}

}  // namespace
}  // namespace launchtest
