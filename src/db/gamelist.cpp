// The list the browser shows: the view's games in its order, of those the
// ones the find line's words find, and in the folded view the clones under
// their parents. What every list needs of the database (folded texts, the
// facts, the parents, the orders) is learnt once per change of it, so that
// a key in the find line or a change of view only walks arrays.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/romchecks.h"
#include "db/views.h"
#include "platform/system/foldcase.h"

gamelist shownlist;

namespace {

void appendfolded(std::string& to, std::string_view text) {
    for (char c : text) to.push_back(platform::foldletter(c));
}

std::string_view fieldview(const char* field, std::size_t width) { return {field, strnlen(field, width)}; }

// The games the lists are made of; a count below 0 is none.
int gamecount() { return std::max(gamedb.count, 0); }

// What is learnt of the database for its lists; made again when it changes.
struct learnt {
    int count = -1;
    std::string texts;                  // per game: title, name, manufacturer, folded, '\1' between, '\0' after
    std::vector<std::uint32_t> starts;  // where each game's texts begin; one more at the end
    std::vector<std::uint32_t> titlelengths;
    std::vector<const setfacts*> facts; // null when the set is not known
    std::vector<int> parent;            // the parent's game index, or -1
    std::vector<int> orders[7];         // every game in each order, made when first asked
    std::vector<const owngame*> own;    // what was played and marked, made when first asked

    std::string_view title(int game) const { return {texts.data() + starts[game], titlelengths[game]}; }
    std::string_view searchable(int game) const {
        return {texts.data() + starts[game], starts[game + 1] - starts[game] - 1};
    }
};

learnt known;

// The user's record of each game (null when none), learnt when a view first needs it.
const std::vector<const owngame*>& owned() {
    if (static_cast<int>(known.own.size()) == known.count) return known.own;
    known.own.assign(static_cast<std::size_t>(known.count), nullptr);
    if (owngames.all().empty()) return known.own;
    std::string name;
    for (int game = 0; game < known.count; ++game) {
        name.clear();
        appendfolded(name, fieldview(gamedb.records[game].name, sizeof gamerecord::name));
        auto found = owngames.all().find(name);
        if (found != owngames.all().end()) known.own[static_cast<std::size_t>(game)] = &found->second;
    }
    return known.own;
}

// The name of a game's parent: the record's base game, else the set's.
std::string_view parentname(int game, const setfacts* facts) {
    const gamerecord& record = gamedb.records[game];
    std::string_view base = fieldview(record.base, sizeof record.base);
    if (!base.empty() && !isunset(record.base)) return base;
    return facts ? std::string_view(facts->cloneof) : std::string_view();
}

void learn() {
    int count = gamecount();
    known = learnt();
    known.count = count;
    known.starts.reserve(static_cast<std::size_t>(count) + 1);
    known.titlelengths.reserve(static_cast<std::size_t>(count));
    known.facts.resize(static_cast<std::size_t>(count));
    known.parent.assign(static_cast<std::size_t>(count), -1);
    std::unordered_map<std::string_view, int> byname;
    byname.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const gamerecord& record = gamedb.records[i];
        std::string_view name = fieldview(record.name, sizeof record.name);
        const setfacts* facts = setfactsdb.find(name);
        known.facts[i] = facts;
        byname.emplace(name, i);
        known.starts.push_back(static_cast<std::uint32_t>(known.texts.size()));
        std::string_view title = fieldview(record.title, sizeof record.title);
        appendfolded(known.texts, title);
        known.titlelengths.push_back(static_cast<std::uint32_t>(title.size()));
        known.texts.push_back('\1');
        appendfolded(known.texts, name);
        known.texts.push_back('\1');
        if (facts) appendfolded(known.texts, facts->manufacturer);
        known.texts.push_back('\0');
    }
    known.starts.push_back(static_cast<std::uint32_t>(known.texts.size()));
    for (int i = 0; i < count; ++i) {
        std::string_view name = parentname(i, known.facts[i]);
        if (name.empty()) continue;
        auto found = byname.find(name);
        if (found != byname.end() && found->second != i) known.parent[i] = found->second;
    }
}

// The year as a number when it is four digits; 0 for "198?" and the like.
int yearnumber(const setfacts* facts) {
    if (!facts || facts->year.size() != 4) return 0;
    int year = 0;
    for (char c : facts->year) {
        if (c < '0' || c > '9') return 0;
        year = year * 10 + (c - '0');
    }
    return year;
}

std::string foldedmanufacturer(int game) {
    std::string text;
    if (known.facts[game]) appendfolded(text, known.facts[game]->manufacturer);
    return text;
}

bool titlebefore(int a, int b) {
    int bytitle = known.title(a).compare(known.title(b));
    if (bytitle != 0) return bytitle < 0;
    return std::strncmp(gamedb.records[a].name, gamedb.records[b].name, sizeof gamerecord::name) < 0;
}

const std::vector<int>& ordered(listorder order);

// Each game's place in the title order.
std::vector<int> titleranks() {
    const std::vector<int>& bytitle = ordered(listorder::title);
    std::vector<int> ranks(bytitle.size());
    for (std::size_t i = 0; i < bytitle.size(); ++i) ranks[static_cast<std::size_t>(bytitle[i])] = static_cast<int>(i);
    return ranks;
}

// Every game in the order; unknown years and makers after the known ones,
// equal ones by title.
std::vector<int> makeorder(listorder order) {
    std::vector<int> games(static_cast<std::size_t>(known.count));
    std::iota(games.begin(), games.end(), 0);
    if (order == listorder::title) {
        std::sort(games.begin(), games.end(), titlebefore);
        return games;
    }
    if (order == listorder::name) {
        std::sort(games.begin(), games.end(), [](int a, int b) {
            return std::strncmp(gamedb.records[a].name, gamedb.records[b].name, sizeof gamerecord::name) < 0;
        });
        return games;
    }
    std::vector<int> ranks = titleranks();
    if (order == listorder::mostplayed || order == listorder::longestplayed || order == listorder::recentlyplayed) {
        const std::vector<const owngame*>& own = owned();
        // The most, the longest or the latest first; games never played after, by title.
        auto key = [&](int g) -> std::pair<std::int64_t, std::string_view> {
            const owngame* played = own[static_cast<std::size_t>(g)];
            if (!played) return {0, {}};
            if (order == listorder::mostplayed) return {played->plays, {}};
            if (order == listorder::longestplayed) return {played->seconds, {}};
            return {0, played->lastend};
        };
        std::sort(games.begin(), games.end(), [&](int a, int b) {
            auto ka = key(a), kb = key(b);
            if (ka != kb) return ka > kb;
            return ranks[a] < ranks[b];
        });
        return games;
    }
    if (order == listorder::year) {
        std::vector<int> years(games.size());
        for (int g : games) years[g] = yearnumber(known.facts[g]);
        auto key = [&](int g) { return std::pair(years[g] == 0 ? 10000 : years[g], ranks[g]); };
        std::sort(games.begin(), games.end(), [&](int a, int b) { return key(a) < key(b); });
        return games;
    }
    std::vector<std::string> makers(games.size());
    for (int g : games) makers[g] = foldedmanufacturer(g);
    std::sort(games.begin(), games.end(), [&](int a, int b) {
        if (makers[a] != makers[b]) return makers[b].empty() || (!makers[a].empty() && makers[a] < makers[b]);
        return ranks[a] < ranks[b];
    });
    return games;
}

const std::vector<int>& ordered(listorder order) {
    std::vector<int>& games = known.orders[static_cast<int>(order)];
    if (static_cast<int>(games.size()) != known.count) games = makeorder(order);
    return games;
}

bool hascontrol(const std::string& controls, const std::string& wanted) {
    std::size_t at = 0;
    while ((at = controls.find(wanted, at)) != std::string::npos) {
        bool starts = at == 0 || controls[at - 1] == ',';
        std::size_t end = at + wanted.size();
        if (starts && (end == controls.size() || controls[end] == ',')) return true;
        at = end;
    }
    return false;
}

bool ingenre(const std::string& genre, const std::string& wanted) {
    if (genre.size() < wanted.size() || genre.compare(0, wanted.size(), wanted) != 0) return false;
    return genre.size() == wanted.size() || genre.compare(wanted.size(), 3, " / ") == 0;
}

// Does the set pass the view's filters that need its facts?
bool factspass(const viewsettings& view, const setfacts* facts) {
    bool needsfacts = view.working != workingchoice::all || !view.genre.empty() || view.players > 0 ||
                      view.orientation != orientationchoice::any || !view.control.empty() ||
                      view.yearfrom > 0 || view.yearto > 0 || !view.manufacturer.empty();
    if (!facts) return !needsfacts;
    if (facts->mature && !view.mature) return false;
    if (view.working == workingchoice::good && facts->driver != setstatus::good) return false;
    if (view.working == workingchoice::playable && !facts->playable()) return false;
    if (!view.genre.empty() && !ingenre(facts->genre, view.genre)) return false;
    if (view.players > 0 && facts->players < view.players) return false;
    if (view.orientation != orientationchoice::any) {
        if (facts->rotate < 0) return false;
        if (facts->vertical() != (view.orientation == orientationchoice::vertical)) return false;
    }
    if (!view.control.empty() && !hascontrol(facts->controls, view.control)) return false;
    if (view.yearfrom > 0 || view.yearto > 0) {
        int year = yearnumber(facts);
        if (year == 0 || (view.yearfrom > 0 && year < view.yearfrom) || (view.yearto > 0 && year > view.yearto))
            return false;
    }
    return view.manufacturer.empty() || facts->manufacturer == view.manufacturer;
}

bool passes(const viewsettings& view, int game) {
    if (view.availableonly && optionsof(game)[availslot] != 'y') return false;
    if (view.clones == clonechoice::parents && known.parent[game] >= 0) return false;
    if (view.roms != romchoice::any) {
        romstate state = checkedstate(game);
        bool fine = state == romstate::good || state == romstate::bestavailable;
        if (view.roms == romchoice::fine && !fine) return false;
        if (view.roms == romchoice::bad && state != romstate::bad) return false;
        if (view.roms == romchoice::unchecked && state != romstate::unchecked) return false;
    }
    if (view.favouritesonly || view.neverplayed) {
        const owngame* own = owned()[static_cast<std::size_t>(game)];
        if (view.favouritesonly && !(own && own->favourite)) return false;
        if (view.neverplayed && own && own->plays > 0) return false;
    }
    return factspass(view, known.facts[game]);
}

// The find line's words, folded; blanks part them.
std::vector<std::string> findwords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > at) {
            words.emplace_back();
            appendfolded(words.back(), text.substr(at, end - at));
        }
        at = end;
    }
    return words;
}

// Does the text hold the word? Texts are short: the first letter is
// looked for, then the rest compared.
bool holds(std::string_view text, const std::string& word) {
    const std::size_t length = word.size();
    const char* at = text.data();
    const char* end = at + text.size();
    while (static_cast<std::size_t>(end - at) >= length) {
        at = static_cast<const char*>(std::memchr(at, word[0], static_cast<std::size_t>(end - at) - length + 1));
        if (!at) return false;
        if (std::memcmp(at + 1, word.data() + 1, length - 1) == 0) return true;
        ++at;
    }
    return false;
}

bool findsall(int game, const std::vector<std::string>& words) {
    std::string_view text = known.searchable(game);
    for (const std::string& word : words)
        if (!holds(text, word)) return false;
    return true;
}

}  // namespace

void gamelist::databasechanged() {
    learntstale = true;
    remake();
}

void gamelist::setview(const viewsettings& view) {
    settings = view;
    remake();
}

void gamelist::setfind(std::string_view text) {
    // Words that only grew find fewer games among those found already.
    bool narrower = text.size() > words.size() && text.substr(0, words.size()) == words && !words.empty();
    words = std::string(text);
    if (plain() || !narrower) return remake();
    remakefind(true);
    remakelines();
}

void gamelist::unfold(int game) {
    if (game >= 0 && game < gamedb.count && open.insert(gamedb.records[game].name).second) remakelines();
}

void gamelist::fold(int game) {
    if (game >= 0 && game < gamedb.count && open.erase(gamedb.records[game].name)) remakelines();
}

bool gamelist::plain() const { return settings.whole() && findwords(words).empty(); }

// The whole view without words is every game in the table's order, which
// needs nothing learnt of the database.
void gamelist::remake() {
    if (plain()) {
        int count = gamecount();
        inview.resize(static_cast<std::size_t>(count));
        std::iota(inview.begin(), inview.end(), 0);
        found = inview;
        lines.clear();
        lines.reserve(found.size());
        for (int game : found) lines.push_back({game});
        positions = inview;
        return;
    }
    if (learntstale || known.count != gamecount()) learn();
    learntstale = false;
    remakeview();
    remakefind(false);
    remakelines();
}

void gamelist::remakeview() {
    inview.clear();
    if (settings.whole()) {
        inview.resize(static_cast<std::size_t>(known.count));
        std::iota(inview.begin(), inview.end(), 0);
        return;
    }
    for (int game : ordered(settings.order))
        if (passes(settings, game)) inview.push_back(game);
}

void gamelist::remakefind(bool fromnarrower) {
    std::vector<std::string> wanted = findwords(words);
    if (wanted.empty()) {
        found = inview;
        return;
    }
    const std::vector<int>& from = fromnarrower ? found : inview;
    std::vector<int> left;
    left.reserve(from.size());
    for (int game : from)
        if (findsall(game, wanted)) left.push_back(game);
    found = std::move(left);
}

void gamelist::remakelines() {
    lines.clear();
    positions.assign(static_cast<std::size_t>(known.count), -1);
    if (settings.clones != clonechoice::folded) {
        lines.reserve(found.size());
        for (int game : found) lines.push_back({game});
    } else {
        foldlines();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) positions[lines[i].game] = static_cast<int>(i);
}

// A clone goes under its parent when the parent is found too; else it
// stands as a parent itself.
void gamelist::foldlines() {
    std::vector<char> isfound(static_cast<std::size_t>(known.count), 0);
    for (int game : found) isfound[game] = 1;
    auto underparent = [&](int game) { return known.parent[game] >= 0 && isfound[known.parent[game]]; };
    std::unordered_map<int, std::vector<int>> clonesof;
    for (int game : found)
        if (underparent(game)) clonesof[known.parent[game]].push_back(game);
    for (int game : found) {
        if (underparent(game)) continue;
        auto clones = clonesof.find(game);
        int held = clones == clonesof.end() ? 0 : static_cast<int>(clones->second.size());
        bool shown = held > 0 && open.contains(gamedb.records[game].name);
        lines.push_back({game, held, false, shown});
        if (shown)
            for (int clone : clones->second) lines.push_back({clone, 0, true, false});
    }
}

int gamelist::parentline(int position) const {
    if (position < 0 || position >= size()) return position;
    while (position > 0 && lines[static_cast<std::size_t>(position)].clone) --position;
    return position;
}

int gamelist::positionof(int game) const {
    if (game < 0 || game >= static_cast<int>(positions.size())) return -1;
    int position = positions[static_cast<std::size_t>(game)];
    if (position >= 0 || settings.clones != clonechoice::folded) return position;
    // A folded clone is found at its parent's line.
    int parent = parentof(game);
    return parent >= 0 ? positions[static_cast<std::size_t>(parent)] : -1;
}

int gamelist::parentof(int game) const {
    if (plain() || learntstale || game < 0 || game >= known.count) return -1;
    return known.parent[static_cast<std::size_t>(game)];
}

bool gamelist::narrowed() const { return static_cast<int>(found.size()) < gamecount(); }

int gamelist::foundcount() const { return static_cast<int>(found.size()); }
