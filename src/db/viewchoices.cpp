// What the facts offer the views dialog to choose from.
#include <set>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "db/views.h"

namespace {

// A set holds its strings once each and in ascending order, so copying it from begin to end is all
// the sorting needed; capitals come before small letters.
std::vector<std::string> sorted(const std::set<std::string>& found) {
    return std::vector<std::string>(found.begin(), found.end());
}

// "Maze / Collect" belongs to the group "Maze".
std::string genregroup(const std::string& genre) {
    std::size_t slash = genre.find(" / ");
    return slash == std::string::npos ? genre : genre.substr(0, slash);
}

// Calls take(facts) for every game of the database whose set is known.
template <class F>
void eachknowngame(F take) {
    for (int i = 0; i < gamedb.count; ++i)
        if (const setfacts* set = setfactsdb.find(gamedb.records[i].name)) take(*set);
}

}  // namespace

std::vector<std::string> knowngenres() {
    std::set<std::string> found;
    eachknowngame([&](const setfacts& set) {
        if (set.genre.empty()) return;
        found.insert(set.genre);
        // A genre without " / " is its own group, so the second insert adds nothing; "Maze /
        // Collect" adds "Maze" too, which can then be chosen even when no set has it as its whole
        // genre.
        found.insert(genregroup(set.genre));
    });
    return sorted(found);
}

std::vector<std::string> knownmanufacturers() {
    std::set<std::string> found;
    eachknowngame([&](const setfacts& set) {
        if (!set.manufacturer.empty()) found.insert(set.manufacturer);
    });
    return sorted(found);
}

std::vector<std::string> knowncontrols() {
    std::set<std::string> found;
    eachknowngame([&](const setfacts& set) {
        std::size_t from = 0;
        // With "joy,,dial" the first comma at 3 gives "joy", the one at 4 an empty piece that is
        // passed over, and from 5 the size, 9, stands in for the missing comma and gives "dial".
        while (from < set.controls.size()) {
            std::size_t comma = set.controls.find(',', from);
            if (comma == std::string::npos) comma = set.controls.size();
            if (comma > from) found.insert(set.controls.substr(from, comma - from));
            from = comma + 1;
        }
    });
    return sorted(found);
}
