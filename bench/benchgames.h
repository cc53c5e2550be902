// Collections for the benchmarks with titles as long as real ones: real
// arcade titles run to the list's 38 visible characters ("Street Fighter
// II': Champion Edition (World 920513)" is cut there), most of them 20 to
// 38 long.
#pragma once
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/gamedata.h"

namespace benchgames {

inline std::string realtitle(std::mt19937& draw) {
    static const char* const words[] = {"Street", "Fighter", "II':", "Champion", "Edition", "Super", "Pac-Man",
                                        "Galaxian", "Donkey", "Kong", "Junior", "Dragon", "Ninja", "Gaiden",
                                        "Teenage", "Mutant", "Turtles", "Final", "Fight", "Metal", "Slug",
                                        "Bubble", "Bobble", "Mortal", "Kombat", "Raiden", "Fighters", "Puzzle",
                                        "1942", "1943:", "The", "Battle", "of", "Midway", "Golden", "Axe"};
    static const char* const versions[] = {" (World 910522)", " (US, rev B)", " (Japan)", " (bootleg)",
                                           " (set 2)", " (Europe 920313)", ""};
    constexpr std::size_t longest = 38;
    std::size_t wanted = 14 + draw() % 25;  // 14 to 38
    std::string title = words[draw() % std::size(words)];
    while (title.size() < wanted) {
        std::string next = std::string(" ") + words[draw() % std::size(words)];
        if (draw() % 3 == 0) next = versions[draw() % std::size(versions)];
        if (title.size() + next.size() > longest) break;
        title += next;
    }
    return title;
}

// count games named g0000... with such titles, all different.
inline std::vector<gamedata::gameentry> realgames(int count, unsigned seed) {
    std::mt19937 draw(seed);
    std::vector<gamedata::gameentry> games(count);
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "g%04d", i);
        games[i].name = name;
        games[i].title = realtitle(draw);
    }
    return games;
}

}  // namespace benchgames
