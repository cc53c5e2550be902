// kiralo.sets: plain text, lines ended by LF (a CR before it is passed
// over), fields split by tabs, bytes kept as given.
//
//   KIRALO sets 1                              the format and its version
//   emulator<TAB>path<TAB>size<TAB>time        the emulator's program file
//   todays<TAB>yes                             its -listxml was read (no: a classic one)
//   version<TAB>0.251 (unknown)                the build its list names
//   catver<TAB>path<TAB>size<TAB>time          catver.ini (an empty path and -1 -1: none)
//   nplayers<TAB>path<TAB>size<TAB>time        nplayers.ini
//   <empty line>                               the end of the header
//   a line per set, in name order, of 19 fields:
//     name description year manufacturer cloneof romof flags driver
//     emulation players controls buttons rotate genre nplayers
//     romstate romsize romtime faults
//
// Sizes are bytes and times seconds since 1970, -1 unknown. flags holds a
// letter for each of: b BIOS, d device, m mechanical, x not runnable,
// c needs a CHD, e no ROM files of its own, a mature. driver and emulation
// are good, imperfect, preliminary or empty (unknown); romstate is
// unchecked, good, bestavailable or bad. rotate is -1, 0, 90, 180 or 270.
// In every text a backslash is written \\, a tab \t, a newline \n (the
// faults are lines), a CR \r and a NUL \0.
//
// Read back, header keys it does not know, flag letters it does not know
// and fields after the 19th are passed over (a newer program's additions);
// a set line that is damaged (fewer fields, no name, a bad number, word or
// escape) is skipped. A first line other than the one above, a header
// without its end, or a NUL byte make the file not ours.
#include "db/factsfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/system/filetime.h"

factsorigin setfactsorigin;

namespace {

constexpr std::string_view formatline = "KIRALO sets 1";
// Far beyond the 5 MB of today's 45,000 sets: a larger file is not ours.
constexpr long largestfactsfile = 512L << 20;
constexpr std::size_t setfields = 19;

constexpr std::array<std::string_view, 4> statuswords = {"", "good", "imperfect", "preliminary"};
constexpr std::array<std::string_view, 4> romwords = {"unchecked", "good", "bestavailable", "bad"};

// A flag letter: the member holds the value when the letter is written.
struct flag {
    char letter;
    bool setfacts::*member;
    bool value;
};
constexpr std::array<flag, 7> flags = {{
    {'b', &setfacts::bios, true},
    {'d', &setfacts::device, true},
    {'m', &setfacts::mechanical, true},
    {'x', &setfacts::runnable, false},
    {'c', &setfacts::needschd, true},
    {'e', &setfacts::noromfiles, true},
    {'a', &setfacts::mature, true},
}};

// The header lines that name a source.
struct sourcekey {
    std::string_view key;
    factssource factsorigin::*member;
};
constexpr std::array<sourcekey, 3> sourcekeys = {{
    {"emulator", &factsorigin::emulator},
    {"catver", &factsorigin::catver},
    {"nplayers", &factsorigin::nplayers},
}};

// ---- writing ----

// The escape of a byte that may not stand in a text as it is, or null.
constexpr std::array<const char*, 256> escapes = [] {
    std::array<const char*, 256> table{};
    table['\\'] = "\\\\";
    table['\t'] = "\\t";
    table['\n'] = "\\n";
    table['\r'] = "\\r";
    table['\0'] = "\\0";
    return table;
}();

void puttext(std::string& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const char* escape = escapes[static_cast<unsigned char>(text[i])]) {
            out.append(text, from, i - from);
            out.append(escape);
            from = i + 1;
        }
    out.append(text, from);
}

void putnumber(std::string& out, std::int64_t number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void putsource(std::string& out, std::string_view key, const factssource& source) {
    out.append(key);
    out += '\t';
    puttext(out, source.path);
    out += '\t';
    putnumber(out, source.size);
    out += '\t';
    putnumber(out, source.time);
    out += '\n';
}

void putset(std::string& out, const setfacts& set) {
    auto field = [&out](std::string_view text) {
        puttext(out, text);
        out += '\t';
    };
    auto number = [&out](std::int64_t n) {
        putnumber(out, n);
        out += '\t';
    };
    field(set.name);
    field(set.description);
    field(set.year);
    field(set.manufacturer);
    field(set.cloneof);
    field(set.romof);
    for (const flag& f : flags)
        if (set.*f.member == f.value) out += f.letter;
    out += '\t';
    field(statuswords[static_cast<std::size_t>(set.driver)]);
    field(statuswords[static_cast<std::size_t>(set.emulation)]);
    number(set.players);
    field(set.controls);
    number(set.buttons);
    number(set.rotate);
    field(set.genre);
    field(set.nplayers);
    field(romwords[static_cast<std::size_t>(set.roms.state)]);
    number(set.roms.size);
    number(set.roms.time);
    puttext(out, set.roms.faults);
    out += '\n';
}

// ---- reading ----

// The text's lines one at a time, each without its LF or CRLF.
class lines {
public:
    explicit lines(std::string_view text) : rest(text) {}
    bool next(std::string_view& line) {
        if (rest.empty()) return false;
        const void* lf = std::memchr(rest.data(), '\n', rest.size());
        std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data()) : rest.size();
        line = rest.substr(0, end);
        rest.remove_prefix(lf ? end + 1 : end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }
    std::size_t left() const { return rest.size(); }

private:
    std::string_view rest;
};

// Splits the line at its tabs into up to fields.size() fields; gives how many it had (more are not counted).
template <std::size_t count>
std::size_t splitfields(std::string_view line, std::array<std::string_view, count>& fields) {
    std::size_t n = 0;
    const char* at = line.data();
    const char* end = at + line.size();
    while (n + 1 < count) {
        const char* tab = static_cast<const char*>(std::memchr(at, '\t', static_cast<std::size_t>(end - at)));
        if (!tab) break;
        fields[n++] = std::string_view(at, static_cast<std::size_t>(tab - at));
        at = tab + 1;
    }
    const char* tab = static_cast<const char*>(std::memchr(at, '\t', static_cast<std::size_t>(end - at)));
    fields[n++] = std::string_view(at, static_cast<std::size_t>((tab ? tab : end) - at));
    return n;
}

bool taketext(std::string_view field, std::string& text) {
    if (!std::memchr(field.data(), '\\', field.size())) {
        text.assign(field);
        return true;
    }
    text.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size()) return false;
        switch (field[i]) {
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case '0': text += '\0'; break;
        default: return false;
        }
    }
    return true;
}

template <typename number>
bool takenumber(std::string_view field, number& value, number least) {
    number n{};
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (error != std::errc() || end != field.data() + field.size() || n < least) return false;
    value = n;
    return true;
}

template <typename state, std::size_t count>
bool takeword(std::string_view field, const std::array<std::string_view, count>& words, state& value) {
    auto found = std::find(words.begin(), words.end(), field);
    if (found == words.end()) return false;
    value = static_cast<state>(found - words.begin());
    return true;
}

void takeflags(std::string_view field, setfacts& set) {
    for (char letter : field)
        for (const flag& f : flags)
            if (f.letter == letter) set.*f.member = f.value;
}

bool isrotation(int rotate) { return rotate == -1 || rotate == 0 || rotate == 90 || rotate == 180 || rotate == 270; }

// The set a line holds; false when the line is damaged.
bool takeset(std::string_view line, setfacts& set) {
    std::array<std::string_view, setfields> f;
    if (splitfields(line, f) < setfields || f[0].empty()) return false;
    // Looked for once in the line: most lines have no escape at all.
    const bool escaped = std::memchr(line.data(), '\\', line.size());
    auto text = [escaped](std::string_view field, std::string& into) {
        if (escaped) return taketext(field, into);
        if (!field.empty()) into.assign(field);  // a fresh set's texts are empty
        return true;
    };
    takeflags(f[6], set);
    return text(f[0], set.name) && text(f[1], set.description) && text(f[2], set.year) &&
           text(f[3], set.manufacturer) && text(f[4], set.cloneof) && text(f[5], set.romof) &&
           takeword(f[7], statuswords, set.driver) && takeword(f[8], statuswords, set.emulation) &&
           takenumber(f[9], set.players, 0) && text(f[10], set.controls) && takenumber(f[11], set.buttons, 0) &&
           takenumber(f[12], set.rotate, -1) && isrotation(set.rotate) && text(f[13], set.genre) &&
           text(f[14], set.nplayers) && takeword(f[15], romwords, set.roms.state) &&
           takenumber<std::int64_t>(f[16], set.roms.size, -1) && takenumber<std::int64_t>(f[17], set.roms.time, -1) &&
           text(f[18], set.roms.faults) && !set.name.empty();
}

// What availability needs of a set line, read without making the set: a
// line with an escape in it, or damaged, is left to the whole reading.
bool takeromfacts(std::string_view line, romfacts& facts) {
    std::array<std::string_view, setfields> f;
    if (splitfields(line, f) < setfields || f[0].empty() || std::memchr(line.data(), '\\', line.size()))
        return false;
    facts.cloneof = f[4];
    facts.noromfiles = f[6].find('e') != std::string_view::npos;
    return takeword(f[15], romwords, facts.roms);
}

// A header line into the origin; a damaged or unknown one changes nothing.
void takeheader(std::string_view line, factsorigin& origin) {
    std::array<std::string_view, 4> f;
    std::size_t n = splitfields(line, f);
    std::string text;
    if (f[0] == "todays" && n >= 2 && (f[1] == "yes" || f[1] == "no")) origin.todays = f[1] == "yes";
    if (f[0] == "version" && n >= 2 && taketext(f[1], text)) origin.version = std::move(text);
    for (const sourcekey& key : sourcekeys) {
        factssource source;
        if (f[0] == key.key && n >= 4 && taketext(f[1], source.path) && takenumber<std::int64_t>(f[2], source.size, -1) &&
            takenumber<std::int64_t>(f[3], source.time, -1))
            origin.*key.member = std::move(source);
    }
}

}  // namespace

factsread readfactstext(std::string_view text, factstable& table, factsorigin& origin) {
    return readfactstext(std::string(text), table, origin);
}

factsread readfactstext(std::string&& whole, factstable& table, factsorigin& origin) {
    table.clear();
    origin = factsorigin();
    std::string_view text = whole;
    if (text.find('\0') != std::string_view::npos) return factsread::damaged;
    lines reader(text);
    std::string_view line;
    if (!reader.next(line) || line != formatline) return factsread::damaged;
    factsorigin header;
    bool ended = false;
    while (!ended && reader.next(line)) {
        ended = line.empty();
        if (!ended) takeheader(line, header);
    }
    if (!ended) return factsread::damaged;
    origin = std::move(header);
    // The sets are made as they are asked for.
    std::size_t first = text.size() - reader.left();
    table.takelines(std::move(whole), first, takeset, takeromfacts);
    return factsread::read;
}

factsread readfactsfile(std::string_view dospath, factstable& table, factsorigin& origin) {
    table.clear();
    origin = factsorigin();
    long length = platform::filelength(dospath);
    if (length < 0) return factsread::missing;
    if (length > largestfactsfile) return factsread::damaged;
    std::optional<std::string> text = platform::readfile(dospath);
    if (!text) return factsread::damaged;
    return readfactstext(std::move(*text), table, origin);
}

std::string factstext(const factstable& table, const factsorigin& origin) {
    std::vector<const setfacts*> sorted;
    sorted.reserve(table.size());
    for (const setfacts& set : table.all()) sorted.push_back(&set);
    std::sort(sorted.begin(), sorted.end(), [](const setfacts* a, const setfacts* b) { return a->name < b->name; });

    std::string out;
    out.reserve(512 + 128 * sorted.size());
    out.append(formatline);
    out += '\n';
    putsource(out, "emulator", origin.emulator);
    out.append(origin.todays ? "todays\tyes\n" : "todays\tno\n");
    out.append("version\t");
    puttext(out, origin.version);
    out += '\n';
    putsource(out, "catver", origin.catver);
    putsource(out, "nplayers", origin.nplayers);
    out += '\n';
    for (const setfacts* set : sorted) putset(out, *set);
    return out;
}

platform::writeresult writefactsfile(std::string_view dospath, const factstable& table, const factsorigin& origin) {
    std::string text = factstext(table, origin);
    if (platform::holdsbytes(dospath, text)) return {};
    return platform::replacefile(dospath, text, platform::links::replace);
}

factssource sourcenow(std::string path) {
    factssource source;
    source.path = std::move(path);
    if (source.path.empty() || platform::isdirectory(source.path)) return source;  // a source is a file
    if (std::optional<platform::filestamp> stamp = platform::stampof(source.path)) {
        source.size = stamp->size;
        source.time = stamp->modified / 1000000000;
    }
    return source;
}
