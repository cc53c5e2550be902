#include "db/setfacts.h"

#include "db/factsfile.h"

#include <utility>

factstable setfactsdb;
factsorigin setfactsorigin;

const setfacts* factstable::find(std::string_view name) const {
    auto found = byname.find(name);
    return found == byname.end() ? nullptr : &sets[found->second];
}

setfacts* factstable::find(std::string_view name) {
    auto found = byname.find(name);
    return found == byname.end() ? nullptr : &sets[found->second];
}

setfacts& factstable::add(setfacts facts) {
    if (setfacts* held = find(facts.name)) {
        std::string name = std::move(held->name);
        *held = std::move(facts);
        held->name = std::move(name);  // the map's key keeps pointing at it
        return *held;
    }
    // Growing the vector moves the names; the views are made again.
    bool grows = sets.size() == sets.capacity();
    sets.push_back(std::move(facts));
    if (grows) {
        byname.clear();
        byname.reserve(sets.capacity());
        for (std::size_t i = 0; i < sets.size(); ++i) byname.emplace(sets[i].name, i);
    } else {
        byname.emplace(sets.back().name, sets.size() - 1);
    }
    return sets.back();
}

void factstable::takeall(std::vector<setfacts> given) {
    clear();
    sets = std::move(given);
    byname.reserve(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (!byname.try_emplace(sets[i].name, i).second) {
            // A name twice: added one at a time instead, which replaces.
            std::vector<setfacts> all = std::move(sets);
            clear();
            for (setfacts& set : all) add(std::move(set));
            return;
        }
}

void factstable::clear() {
    byname.clear();
    std::vector<setfacts>().swap(sets);
}
