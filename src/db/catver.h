// catver.ini and nplayers.ini, the lists that users keep beside the
// emulator: a genre and a number of players for each set, read into the
// sets' facts (db/setfacts.h).
#pragma once
#include <cstddef>
#include <string_view>

#include "db/setfacts.h"

// Puts each listed set's genre (catver.ini's text) into the table; a set the table does not know is added with only its name and genre. Gives the number of sets named.
std::size_t mergecategories(factstable& table, std::string_view catvertext);
// The same for the players of nplayers.ini's text.
std::size_t mergeplayers(factstable& table, std::string_view nplayerstext);
