/*
 * Holds the facts of sets in one of two forms: unread lines that view into text, or made records
 * in sets, indexed by byname. While lines is not empty, const look-ups read just the line asked
 * for. Whatever needs the whole table or may change it goes through makeall first, which turns the
 * lines into records and drops the text.
 */
#include "db/setfacts.h"

#include <algorithm>
#include <utility>

factstable setfactsdb;

namespace {

std::string_view linename(std::string_view line) { return line.substr(0, line.find('\t')); }

}  // namespace

const setfacts* factstable::find(std::string_view name) const {
    if (!lines.empty()) return findinlines(name);
    auto found = byname.find(name);
    return found == byname.end() ? nullptr : &sets[found->second];
}

// The caller may write through the result, so it must be the record in sets and not a copy in
// lookedup.
setfacts* factstable::find(std::string_view name) {
    makeall();
    auto found = byname.find(name);
    return found == byname.end() ? nullptr : &sets[found->second];
}

const setfacts* factstable::findinlines(std::string_view name) const {
    // At most 64 records are held here, so a plain search will do.
    for (const setfacts& made : lookedup)
        if (made.name == name) return &made;
    auto line = linebyname.find(name);
    if (line == linebyname.end()) return nullptr;
    // Many look-ups are a view or a list being made: every set is made then.
    if (lookedup.size() >= 64) {
        // This empties lines, so the find below takes the byname branch and cannot come back here.
        makeall();
        return find(name);
    }
    setfacts made;
    if (!readline(lines[line->second], made)) return nullptr;
    // Callers keep pointers to these records, so adding one must not move the others.
    lookedup.push_back(std::move(made));
    return &lookedup.back();
}

bool factstable::findromfacts(std::string_view name, romfacts& facts) const {
    if (!lines.empty()) {
        auto line = linebyname.find(name);
        if (line == linebyname.end()) return false;
        if (readromline(lines[line->second], facts)) return true;
        // A line the quick reading cannot take: the whole set is made.
    }
    const setfacts* set = find(name);
    if (!set) return false;
    facts = {set->cloneof, set->noromfiles, set->roms.state};
    return true;
}

void factstable::takelines(std::string given, std::size_t first, linereader read, romfactsreader readroms) {
    clear();
    // The text is moved in before it is split, because every line is a view into this member.
    text = std::move(given);
    readline = read;
    readromline = readroms;
    std::string_view rest = std::string_view(text).substr(std::min(first, text.size()));
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // For a name given twice the later line wins, as it does when add replaces a held set.
        linebyname.insert_or_assign(linename(line), lines.size());
        lines.push_back(line);
    }
}

void factstable::makeall() const {
    if (lines.empty()) return;
    std::vector<setfacts> made;
    made.reserve(lines.size());
    // A line that cannot be read leaves no record behind.
    for (std::string_view line : lines)
        if (!readline(line, made.emplace_back())) made.pop_back();
    linebyname.clear();
    // The sets looked up one by one stay where they are for those who hold them.
    const_cast<factstable*>(this)->takeall(std::move(made));
}

std::size_t factstable::size() const {
    makeall();
    return sets.size();
}

const std::vector<setfacts>& factstable::all() const {
    makeall();
    return sets;
}

// byname is not rebuilt after changes made here, so names, order and number of sets must stay as
// they are.
std::vector<setfacts>& factstable::changeable() {
    makeall();
    return sets;
}

setfacts& factstable::add(setfacts facts) {
    makeall();
    if (setfacts* held = find(facts.name)) {
        std::string name = std::move(held->name);
        *held = std::move(facts);
        held->name = std::move(name);  // the map's key keeps pointing at it
        return *held;
    }
    // Growing the vector moves the names; the views are made again.
    bool grows = sets.size() == sets.capacity();
    // grows is worked out before this, since the push itself changes the capacity.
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
    // Lines must be empty before add is called below, or its makeall would start over from them.
    dropheld();
    sets = std::move(given);
    byname.reserve(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (!byname.try_emplace(sets[i].name, i).second) {
            // A name twice: added one at a time instead, which replaces.
            std::vector<setfacts> all = std::move(sets);
            byname.clear();
            std::vector<setfacts>().swap(sets);
            // Records A, B, A end as two sets: A with the facts of its second record, then B.
            for (setfacts& set : all) add(std::move(set));
            return;
        }
}

// Swapping with empty temporaries gives the memory back, and lookedup is left alone for makeall's
// sake.
void factstable::dropheld() {
    byname.clear();
    std::vector<setfacts>().swap(sets);
    std::vector<std::string_view>().swap(lines);
    linebyname.clear();
    std::string().swap(text);
}

void factstable::clear() {
    dropheld();
    lookedup.clear();
}
