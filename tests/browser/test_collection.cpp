// A whole collection on the main screen: the counter past 9999 games, the
// title bar with the whole title of a game the list cuts, and 45,000 games
// loaded, scrolled, searched and saved.
#include <cstdio>
#include <string>
#include <vector>

#include "browserfixture.h"
#include "db/inifile.h"
#include "version.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

const char* const programtitle = "                  KIRALO v" KIRALO_VERSION " - an arcade emulator front-end                   ";

class collection : public browserscreen {
protected:
    // Games "Game 00000" and on, in title order.
    void addmany(int n) {
        gamedb.records.reserve(n);
        char name[16], title[16];
        for (int i = 0; i < n; ++i) {
            std::snprintf(name, sizeof name, "game%05d", i);
            std::snprintf(title, sizeof title, "Game %05d", i);
            addgame(name, title);
        }
    }
    std::string bottomedge(int from, int count) const { return screen.text(from, 23, count); }
};

struct countercase {
    int games;
    platform::keyscript keys;
    int from;
    const char* text;
};

TEST_F(collection, TheCounterKeepsItsFormUpTo9999GamesAndWidensToTheLeftBeyond) {
    const countercase cases[] = {
        {9999, {}, 29, "0001/9999"},
        {9999, repeat(pgdn, 500), 29, "9999/9999"},
        {10000, {}, 27, "00001/10000"},
        {10000, repeat(pgdn, 500), 27, "10000/10000"},
        {maxgames, {pgdn}, 25, "000022/100000"},
    };
    for (const countercase& c : cases) {
        resetgamedb();
        addmany(c.games);
        browsewith(c.keys);
        SCOPED_TRACE(c.text);
        std::string counter = c.text;
        EXPECT_EQ(bottomedge(c.from, static_cast<int>(counter.size())), counter);
        EXPECT_EQ(screen.attr(c.from, 23), normalattr);
        // The frame's bottom edge goes on to the left of it and at its end.
        EXPECT_EQ(screen.ch(c.from - 1, 23), 0xC4);
        EXPECT_EQ(screen.attr(c.from - 1, 23), frameattr);
        EXPECT_EQ(screen.ch(38, 23), 0xC4);
        EXPECT_EQ(screen.ch(39, 23), 0xD9);
    }
}

TEST_F(collection, TheTitleBarShowsTheWholeTitleOfAGameTheListCuts) {
    const std::string longtitle = "Street Fighter II': Champion Edition (Rainbow, set 1, bootleg)";
    const std::string verylong = "A Description Of " + std::string(100, 'x');
    addgame("aaa", "A Short Title");
    addgame("sf2rb", longtitle);
    addgame("verylong", verylong);
    addgame("zzz", "Zed");
    struct titlecase {
        platform::keyscript keys;
        std::string bar;
        std::string line;
    };
    std::string centred = std::string((80 - longtitle.size()) / 2, ' ') + longtitle;
    centred += std::string(80 - centred.size(), ' ');
    const titlecase cases[] = {
        {{}, programtitle, "A Short Title"},
        {{down}, centred, longtitle.substr(0, 38)},
        {{down, down}, verylong.substr(0, 77) + "...", verylong.substr(0, 38)},
        {{down, down, down}, programtitle, "Zed"},
    };
    for (const titlecase& c : cases) {
        browsewith(c.keys);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(screen.row(0), c.bar);
        EXPECT_EQ(screen.attr(5, 0), schemeattr(1));
        EXPECT_EQ(listline(barrow()), c.line);
    }
}

// The whole collection as a file, through loading, scrolling, searching
// and saving: the file saved is the file loaded.
TEST_F(collection, FortyFiveThousandGamesLoadScrollSearchAndSave) {
    std::vector<gamedata::gameentry> games(45000);
    for (int i = 0; i < 45000; ++i) {
        char name[24], title[24];
        std::snprintf(name, sizeof name, i % 7 ? "game%05d" : "longsetname%05d", i);
        std::snprintf(title, sizeof title, "Game %05d", i);
        games[i].name = name;
        games[i].title = title;
    }
    games.back().title = "Zaxxon (Japan, 16-character set names and a title longer than the list)";
    std::string file = gamedata::inifile(games, "0y0n11");
    writebytes("kiralo.ini", file);
    ASSERT_EQ(readini(file), readoutcome::read);
    sortgames();
    ASSERT_EQ(gamedb.count, 45000);

    platform::keyscript keys = repeat(pgdn, 300);
    for (platform::scriptkey k : repeat(down, 25)) keys.push_back(k);
    browsewith(keys);
    // 300 pages of 21 and 25 lines down: game 6325, on the last list row.
    EXPECT_EQ(listline(barrow()), "Game 06325");
    EXPECT_EQ(bottomedge(27, 11), "06326/45000");

    browsewith({'g', 'a', 'm', 'e', ' ', '4', '4', '9', '9', '8'});
    EXPECT_EQ(listline(barrow()), "Game 44998");
    EXPECT_EQ(bottomedge(27, 11), "44999/45000");

    browsewith({'z', 'a', 'x'});
    EXPECT_EQ(barrow(), 22);
    EXPECT_EQ(bottomedge(27, 11), "45000/45000");
    EXPECT_EQ(screen.text(4, 0, 71), games.back().title);

    ASSERT_TRUE(writeini());
    EXPECT_EQ(readbytes("kiralo.ini"), file);
}

}  // namespace
}  // namespace browsertests
