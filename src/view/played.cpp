/*
 * Puts a game's play count, total time and last end, as owngames holds them, into one line of
 * text.
 */
#include "view/played.h"

#include "db/owngames.h"

// Remainders are dropped, not rounded: 119 seconds give "1 min", and 12345 give 205 minutes, so "3
// h 25 min".
std::string playedtime(std::int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    std::int64_t minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string playedline(const std::string& name) {
    std::int64_t plays = owngames.plays(name);
    if (plays == 0) return "Never played";
    std::string line = plays == 1 ? "Played once" : "Played " + std::to_string(plays) + " times";
    line += ", " + playedtime(owngames.seconds(name)) + " in all";
    // The minute is enough here; the file keeps the second.
    std::string last = owngames.lastend(name);
    if (!last.empty()) line += ", last on " + last.substr(0, 16);
    return line;
}
