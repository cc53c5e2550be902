/*
 * Checks the order that sortgames gives the global table gamedb, the range of randomgame, and the
 * values that resetgamedb puts back. Up to classicgames entries the expected order is that of a
 * plain exchange sort, which literalsort runs on a copy of the records; above that it is title,
 * then name, then earlier position. The comparing tests fill the table, copy it before sortgames
 * rearranges it, and then compare position by position, mostly by optindex, which tells records
 * apart even when their titles are equal. The tests share gamedb without a fixture that clears it,
 * so those that fill the table reset it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "db/gamedb.h"
#include "support/gamedata.h"

namespace {

// Copies of the records in use, in table order.
std::vector<gamerecord> recordsinuse(int count) {
    std::vector<gamerecord> records;
    for (int i = 0; i < count; ++i) records.push_back(gamedb.records[i]);
    return records;
}

// The exchange sort exactly as the list order is defined: every pair i < j
// in turn, swapped when entry i's title is the greater.
void literalsort(std::vector<gamerecord>& games) {
    // The count is made signed so that an empty list gives n - 1 = -1 and the outer loop does not
    // run; an unsigned size would wrap round to a huge bound.
    int n = static_cast<int>(games.size());
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::strcmp(games[i].title, games[j].title) > 0) std::swap(games[i], games[j]);
}

// Fills the table from the titles alone. Game i is named g and its number, and its option block
// begins with the letter 'A' + i, so a test can tell after sorting where a record came from and
// whether its options came along.
void setgames(std::initializer_list<const char*> titles) {
    resetgamedb();
    int i = 0;
    for (const char* t : titles) {
        gamerecord& r = gamedb.records[i];
        setfield(r.name, "g" + std::to_string(i));
        setfield(r.title, t);
        r.optindex = i;
        gamedb.options[i][0] = static_cast<unsigned char>('A' + i);
        ++i;
    }
    gamedb.count = i;
}

std::vector<std::string> names() {
    std::vector<std::string> v;
    for (int i = 0; i < gamedb.count; ++i) v.push_back(gamedb.records[i].name);
    return v;
}

TEST(sortgames, UpperCaseSortsBeforeLowerCase) {
    setgames({"amidar", "Zaxxon", "Asteroids"});
    sortgames();
    EXPECT_EQ(names(), (std::vector<std::string>{"g2", "g1", "g0"}));
}

TEST(sortgames, EqualTitlesTakeTheOrderOfTheExchanges) {
    // The exchanges are not stable: the first B is swapped with A across the second B, giving A, B
    // (g1), B (g0), and equal titles are not swapped back. A stable sort would give g2, g0, g1 and
    // fail here.
    setgames({"B", "B", "A"});
    sortgames();
    // A, then the second B, then the first B.
    EXPECT_EQ(names(), (std::vector<std::string>{"g2", "g1", "g0"}));
}

TEST(sortgames, EachGameKeepsItsOptionBlock) {
    setgames({"Qix", "Bosconian", "Mappy", "Bosconian"});
    sortgames();
    for (int i = 0; i < gamedb.count; ++i) {
        // The digit in the name gives the starting position, so g3 must still reach the block that
        // begins with 'D'. One digit is read, which limits this check to ten games.
        int original = gamedb.records[i].name[1] - '0';
        EXPECT_EQ(optionsof(i)[0], 'A' + original) << gamedb.records[i].name;
    }
}

TEST(sortgames, BytesAboveSevenBitSortAfterEveryLetter) {
    // strcmp compares bytes as unsigned, so 0x8e comes after 'z' (0x7a). Compared as signed chars
    // it would be negative and come first.
    setgames({"\x8e" "rger", "zoo", "Zoo"});
    sortgames();
    EXPECT_EQ(names(), (std::vector<std::string>{"g2", "g1", "g0"}));
}

TEST(sortgames, GivesTheOrderOfTheLiteralProcedureOnRandomData) {
    std::mt19937 draw(2024);
    for (int round = 0; round < 12; ++round) {
        // From 1 to 700 games share a small pool of titles, so the order among equal titles is
        // tested as much as the order of the titles. The fixed seed makes a failing round
        // repeatable.
        int count = 1 + static_cast<int>(draw() % 700);
        int titles = 1 + static_cast<int>(draw() % 60);  // few titles: many equal ones
        resetgamedb();
        gamedata::fillgamedb(gamedata::generategames(count, draw(), titles));
        // Titles of up to eight bytes and prefixes of them, so that ends
        // inside and at the edge of the first eight bytes occur.
        for (int i = 0; i < count; i += 3) gamedb.records[i].title[draw() % 10] = 0;
        std::vector<gamerecord> expected = recordsinuse(count);
        literalsort(expected);
        sortgames();
        for (int i = 0; i < count; ++i) {
            ASSERT_STREQ(gamedb.records[i].name, expected[i].name) << "round " << round << " position " << i;
            ASSERT_EQ(gamedb.records[i].optindex, expected[i].optindex);
        }
    }
}

TEST(sortgames, ThreeThousandGamesStillTakeTheOrderOfTheExchanges) {
    resetgamedb();
    // Exactly classicgames entries is the largest table that must still follow the exchanges; one
    // more and the rule of title, then name applies.
    gamedata::fillgamedb(gamedata::generategames(classicgames, 77, 40));
    std::vector<gamerecord> expected = recordsinuse(classicgames);
    literalsort(expected);
    sortgames();
    for (int i = 0; i < classicgames; ++i) ASSERT_EQ(gamedb.records[i].optindex, expected[i].optindex) << i;
}

// Above 3000 games: by title, then by name; games equal in both keep their
// order.
TEST(sortgames, AboveThreeThousandGamesTitleThenNameInAStableOrder) {
    resetgamedb();
    std::vector<gamedata::gameentry> games = gamedata::generategames(classicgames + 500, 78, 40);
    // 7919 leaves 19 when divided by 50, so the names run n0, n19, n38, n7 and so on through fifty
    // values. Each is shared by 70 of the 3500 games and neighbours differ, so the starting order
    // is not already the order by name.
    for (std::size_t i = 0; i < games.size(); ++i) games[i].name = "n" + std::to_string((i * 7919) % 50);
    gamedata::fillgamedb(games);
    std::vector<gamerecord> expected = recordsinuse(gamedb.count);
    // Names compare as text, so n10 comes before n2. Only a stable sort can serve as the model
    // here, since records equal in title and name must stay in table order.
    std::stable_sort(expected.begin(), expected.end(), [](const gamerecord& a, const gamerecord& b) {
        int bytitle = std::strcmp(a.title, b.title);
        return bytitle != 0 ? bytitle < 0 : std::strcmp(a.name, b.name) < 0;
    });
    sortgames();
    for (int i = 0; i < gamedb.count; ++i) {
        ASSERT_EQ(gamedb.records[i].optindex, expected[i].optindex) << i;
        ASSERT_STREQ(gamedb.records[i].title, expected[i].title);
    }
    // Sorting the sorted list changes nothing.
    sortgames();
    for (int i = 0; i < gamedb.count; ++i) ASSERT_EQ(gamedb.records[i].optindex, expected[i].optindex) << i;
}

TEST(sortgames, AboveThreeThousandGamesEqualTitlesGoByName) {
    resetgamedb();
    for (int i = 0; i < classicgames + 1; ++i) {
        gamerecord& r = gamedb.records[i];
        setfield(r.name, i % 2 ? "zzz" + std::to_string(i) : "aaa" + std::to_string(i));
        // Only the first two games share a title, and 'S' sorts before 'T', so they must end at
        // positions 0 and 1. Adding 100000 keeps the other numbers at six digits, so their text
        // order is their numeric order.
        setfield(r.title, i < 2 ? "Same Title" : "Title " + std::to_string(100000 + i));
        r.optindex = i;
    }
    gamedb.count = classicgames + 1;
    // With zzz1 in front, a sort that looked at titles alone and kept equal ones in place would
    // leave it there; only comparing the names brings aaa0 forward.
    std::swap(gamedb.records[0], gamedb.records[1]);  // zzz1 before aaa0
    sortgames();
    EXPECT_STREQ(gamedb.records[0].name, "aaa0");
    EXPECT_STREQ(gamedb.records[1].name, "zzz1");
    EXPECT_EQ(gamedb.records[0].optindex, 0);
}

// Titles that agree far beyond what the list shows of them sort by the
// rest, with few games and with many.
TEST(sortgames, LongTitlesSortByTheirWholeText) {
    const std::string shared = "Knights of Valour 2 Plus - Nine Dragons / Sanguo Zhan Ji 2 Qunxiong Zhengba (ver. ";
    // The two counts lie on either side of classicgames, so both ordering rules must compare past
    // the shared text. The filler titles begin with 'Z' and stay behind the three that are
    // checked.
    for (int count : {3, classicgames + 3}) {
        SCOPED_TRACE(count);
        resetgamedb();
        const char* versions[3] = {"M205XX)", "M200XX)", "M204XX)"};
        for (int i = 0; i < count; ++i) {
            std::string title = i < 3 ? shared + versions[i] : "Zaxxon " + std::to_string(100000 + i);
            gamedata::addgame({.name = "g" + std::to_string(i), .title = title});
        }
        sortgames();
        EXPECT_EQ(std::string(gamedb.records[0].title), shared + "M200XX)");
        EXPECT_EQ(std::string(gamedb.records[1].title), shared + "M204XX)");
        EXPECT_EQ(std::string(gamedb.records[2].title), shared + "M205XX)");
        // M205XX was added first, as g0, and must end last of the three, which shows that the name
        // moved with its title.
        EXPECT_STREQ(gamedb.records[2].name, "g0");
    }
}

TEST(randomgame, AlwaysGivesAnIndexInUse) {
    for (int count : {1, 2, 3, 7, 2999, 3000, 45000, maxgames}) {
        gamedb.count = count;
        for (int i = 0; i < 2000; ++i) {
            int g = randomgame();
            ASSERT_GE(g, 0);
            ASSERT_LT(g, count);
        }
    }
    // The loop leaves count at maxgames with no records filled in for it, and later tests use the
    // same table.
    resetgamedb();
}

TEST(gamedb, BuiltInValues) {
    // Two values are changed first, so that the checks below prove a reset and not just the state
    // at program start.
    gamedb.count = 5;
    gamedb.feoptions.colourscheme = 2;
    resetgamedb();
    EXPECT_EQ(gamedb.count, 0);
    // The codes are taken by length, not up to a terminator. The expected text has 25 bytes, so
    // the comparison also fails if optionslots is another number.
    std::string codes(reinterpret_cast<const char*>(gamedb.defaults.code), optionslots);
    EXPECT_EQ(codes, std::string("y00nn9nnyanaAyCyyn") + '\x96' + "nA0yny");
    const feoptions& s = gamedb.feoptions;
    EXPECT_STREQ(s.altsampledir, "!none");
    EXPECT_STREQ(s.altromdir, "!none");
    EXPECT_STREQ(s.altpcxdir, "!none");
    EXPECT_EQ(s.colourscheme, 0);
    EXPECT_EQ(s.flashing, 'y');
    EXPECT_EQ(s.cheats, 0);
    EXPECT_EQ(s.logdebug, 'n');
    EXPECT_EQ(s.rescanmode, 2);
    EXPECT_EQ(s.unsafevidmodes, 1);
}

}  // namespace
