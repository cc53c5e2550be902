// Today's set names, whole titles and collections of any size in the
// database file: within the old widths and counts a file reads and saves
// byte for byte as ever; longer fields and more records travel in the same
// lines, only longer.
#include <cstdio>
#include <string>
#include <vector>

#include "dbfixture.h"

namespace {

using gamedata::gameentry;

constexpr const char* rescanon = "0y0n11";

// Games at the old limits: 3000 of them, names of 8 characters, titles of
// 39, in title order.
std::vector<gameentry> oldlimitgames() {
    std::vector<gameentry> games(classicgames);
    for (int i = 0; i < classicgames; ++i) {
        char name[16], title[64];
        std::snprintf(name, sizeof name, "ga%06d", i);
        std::snprintf(title, sizeof title, "Title %05d ", i);
        games[i].name = name;
        games[i].title = std::string(title) + std::string(39 - std::string(title).size(), 'T');
        games[i].sample = name;
        games[i].base = i % 3 ? "!none" : "parent00";
        games[i].exe = "MAME0123";
        games[i].extra = std::string(79, 'e');
    }
    return games;
}

TEST_F(dbtest, AFileAtTheOldLimitsSavesByteForByte) {
    std::string file = gamedata::inifile(oldlimitgames(), rescanon);
    load(file);
    ASSERT_EQ(gamedb.count, classicgames);
    sortgames();
    EXPECT_EQ(savedfile(), file);
}

gameentry widegame() {
    gameentry game;
    game.name = "galaxian16charsx";
    game.title = "A Title Of A Hundred Characters, " + std::string(67, 'w');
    game.sample = "thesamplename16c";
    game.exe = "/opt/emulators/" + std::string(64, 'm');
    game.base = "thebasegame16chr";
    game.extra = std::string(79, 'e');
    return game;
}

TEST_F(dbtest, WideFieldsAreWrittenInTheSameLinesOnlyLonger) {
    gameentry game = widegame();
    ASSERT_EQ(game.title.size(), 100u);
    gamedata::fillgamedb({game});
    EXPECT_EQ(savedfile(), gamedata::inifile({game}));
    std::string line = "%galaxian16charsx\r\n#" + game.title + "\r\n^thesamplename16c\r\n\x80" + game.exe + "\r\n";
    EXPECT_EQ(savedfile().substr(0, line.size()), line);
}

TEST_F(dbtest, AHundredCharacterTitleIsKeptWholeThroughASave) {
    gameentry game = widegame();
    load(gamedata::inifile({game}, rescanon));
    ASSERT_EQ(gamedb.count, 1);
    EXPECT_EQ(std::string(gamedb.records[0].title), game.title);
    EXPECT_EQ(std::string(gamedb.records[0].name), game.name);
    EXPECT_EQ(std::string(gamedb.records[0].base), game.base);
    EXPECT_EQ(std::string(gamedb.records[0].sample), game.sample);
    EXPECT_EQ(std::string(gamedb.records[0].exe), game.exe);
    std::string saved = savedfile();
    EXPECT_EQ(saved, gamedata::inifile({game}, rescanon));
    resetgamedb();
    load(saved);
    EXPECT_EQ(std::string(gamedb.records[0].title), game.title);
}

TEST_F(dbtest, ATitleOf255BytesIsKeptAndALongerOneCut) {
    gameentry full{"full", std::string(255, '\xB0')};
    gameentry over{"over", std::string(254, 'o') + "cut here"};
    load(gamedata::inifile({full, over}, rescanon));
    EXPECT_EQ(std::string(gamedb.records[0].title), full.title);
    EXPECT_EQ(std::string(gamedb.records[1].title), std::string(254, 'o') + "c");
}

// More games than older versions hold: every record read, in file order,
// each with its own options, and written back as read.
TEST_F(dbtest, FortyFiveThousandGamesReadAndSaveByteForByte) {
    std::vector<gameentry> games = gamedata::generategames(45000, 18);
    for (std::size_t i = 0; i < games.size(); i += 1000) games[i] = widegame();
    std::string file = gamedata::inifile(games, rescanon);
    load(file);
    ASSERT_EQ(gamedb.count, 45000);
    EXPECT_EQ(gamedb.records[44999].optindex, 44999);
    EXPECT_STREQ(gamedb.records[44999].name, games[44999].name.c_str());
    EXPECT_EQ(std::string(gamedb.records[44000].title), widegame().title);
    EXPECT_EQ(savedfile(), file);
}

}  // namespace
