// What F5 says of the game's plays, from kiralo.own.
#pragma once
#include <cstdint>
#include <string>

// "Played 12 times, 3 h 25 min in all, last on 2027-01-01 14:02", or
// "Never played".
std::string playedline(const std::string& name);
// The time played: "45 s", "25 min", "3 h 25 min".
std::string playedtime(std::int64_t seconds);
