/*
 * Keeps the emulator's favorites.ini and the favourites in owngames in step, in both directions.
 * putfavorites reads the file, takes over marks it finds for games of the database, then rewrites
 * it from owngames; the favoritesshare it returns is the snapshot that takefavorites later
 * compares with the file to carry changes back. sharefavorites runs the first half after a single
 * mark and reports trouble through tellfavorites. Names are compared in lower case, and entries
 * that are not systems of the database are carried through line by line.
 */
#include "launch/favoritesini.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/setfacts.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/uiini.h"
#include "platform/system/capture.h"
#include "platform/system/endings.h"
#include "platform/system/foldcase.h"
#include "platform/system/newfolder.h"
#include "platform/system/removetree.h"
#include "screen/screen.h"

namespace {

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";
constexpr std::string_view header = "[ROOT_FOLDER]\n[Favorite]\n\n";
// 16 MiB; a larger file counts as unreadable and is therefore never rewritten.
constexpr long largestfavorites = 16L << 20;
// Names handed to one -listfull question.
constexpr std::size_t namesperquestion = 200;
constexpr int listfullms = 10000;

// The lines are views, so the text must outlive them. Empty lines are kept, because an entry's
// fields are found by position, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> linesof(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The database's set names, in lower case.
std::set<std::string> databasenames() {
    std::set<std::string> names;
    for (int i = 0; i < gamedb.count; ++i) names.insert(platform::folded(fieldtext(gamedb.records[i].name)));
    return names;
}

// Software items are passed over, so one that shares its short name with a game of the database
// does not count as that game's mark.
std::set<std::string> systemnames(const std::vector<favoriteentry>& entries) {
    std::set<std::string> names;
    for (const favoriteentry& entry : entries)
        if (entry.issystem()) names.insert(platform::folded(entry.name()));
    return names;
}

// The description in a -listfull line: pacman  "Pac-Man (Midway)".
void takelistfull(std::string_view output, std::map<std::string, std::string>& found) {
    for (std::string_view line : linesof(output)) {
        std::size_t quote = line.find('"');
        if (quote == std::string_view::npos || line.back() != '"' || quote + 1 >= line.size()) continue;
        std::string_view name = line.substr(0, line.find_first_of(" \t"));
        // In pacman  "Pac-Man (Midway)" the first quote is at 8 and the line has 26 characters, so
        // 26 - 8 - 2 = 16 are taken from position 9. Quotes inside a description stay.
        found[std::string(name)] = std::string(line.substr(quote + 1, line.size() - quote - 2));
    }
}

// The names the emulator knows, each with its description: from the facts
// of its sets when they are held, else from its own -listfull, asked from
// an empty folder of its own.
std::map<std::string, std::string> knownsets(const std::string& programpath, const std::vector<std::string>& names) {
    std::map<std::string, std::string> found;
    if (!setfactsdb.empty()) {
        for (const std::string& name : names)
            if (const setfacts* facts = setfactsdb.find(name)) found[name] = facts->description;
        return found;
    }
    if (names.empty() || programpath.empty()) return found;
    platform::holdendings hold;
    std::string folder = platform::maketempfolder(platform::systemtempfolder(), "kiralo-ask-");
    if (folder.empty()) return found;
    // 450 names make three questions of 200, 200 and 50. Each has its own time limit, and one that
    // does not finish loses only its own names.
    for (std::size_t at = 0; at < names.size(); at += namesperquestion) {
        std::vector<std::string> words = {programpath, "-listfull"};
        for (std::size_t i = at; i < std::min(names.size(), at + namesperquestion); ++i) words.push_back(names[i]);
        platform::capturedrun answer = platform::captureprogram(words, folder, listfullms);
        if (answer.finished) takelistfull(answer.output, found);
    }
    platform::removetree(folder);
    // Only the names asked for: -listfull also takes patterns.
    std::map<std::string, std::string> asked;
    for (const std::string& name : names)
        if (found.count(name)) asked[name] = found[name];
    return asked;
}

// The file as it stands: its text, or unreadable.
favoritesshare readshare(const std::string& path) {
    // A missing file gives an empty text without the unreadable mark. An empty file fails the
    // layout check instead, so a readable share with an empty text means there is no file.
    favoritesshare share;
    share.path = path;
    if (!platform::exists(path)) return share;
    long length = platform::filelength(path);
    std::optional<std::string> text = length < 0 || length > largestfavorites ? std::nullopt : platform::readfile(path);
    // Parsing here as a test is what lets putfavorites and takefavorites use the result of
    // readfavorites on this text without checking it.
    if (!text || !readfavorites(*text)) share.unreadable = true;
    else share.text = *text;
    return share;
}

std::string folderof(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

bool favoriteentry::issystem() const {
    // The count is tested first, so the fixed positions exist: 8 is the list name, empty for a
    // machine, and 11 is the start-empty flag.
    return lines.size() == favoritelines && lines[8].empty() && lines[11] == "1";
}

// Strict on purpose of position: one line too many or too few would shift every later field, so
// the whole text is refused rather than read in part. The byte order mark may be absent.
std::optional<std::vector<favoriteentry>> readfavorites(std::string_view text) {
    if (text.substr(0, byteordermark.size()) == byteordermark) text.remove_prefix(byteordermark.size());
    std::vector<std::string_view> lines = linesof(text);
    if (lines.size() < 3 || lines[0] != "[ROOT_FOLDER]" || lines[1] != "[Favorite]" || !lines[2].empty())
        return std::nullopt;
    std::size_t entrylines = lines.size() - 3;
    // 35 lines are 3 of heading and 32 of entries, which makes two entries; 36 would be refused. A
    // heading alone is valid and gives an empty list.
    if (entrylines % favoritelines != 0) return std::nullopt;
    std::vector<favoriteentry> entries;
    for (std::size_t at = 3; at < lines.size(); at += favoritelines) {
        favoriteentry entry;
        entry.lines.assign(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at + favoritelines));
        if (entry.name().empty()) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Writes the mark and plain newlines whatever the text read had, so a text with carriage returns
// or without the mark compares as different in putfavorites and is rewritten.
std::string favoritestext(const std::vector<favoriteentry>& entries) {
    std::string text = std::string(byteordermark) + std::string(header);
    for (const favoriteentry& entry : entries)
        for (const std::string& line : entry.lines) text += line + "\n";
    return text;
}

favoriteentry systementry(const std::string& name, const std::string& description) {
    favoriteentry entry;
    // The order is that of the 16 lines in the header. The empty string at 8 and the "1" at 11
    // make issystem true, which later reads rely on to recognise the entry.
    entry.lines = {name, description, "", "", "", "0", "", name, "", "", "", "1", "", "", "", "1"};
    return entry;
}

std::string favoritespath(const emulatorinfo& info, const std::string& mainfolder) {
    auto inipath = info.settings.find("inipath");
    // An unset ui_path falls back to "ui": with the main folder "/games" the result is
    // "/games/ui/favorites.ini". Only the first folder of a list is used.
    std::optional<std::string> uipath = uisetting(inipath == info.settings.end() ? "" : inipath->second, "ui_path");
    std::vector<std::string> folders = splitfolders(uipath ? *uipath : "ui");
    if (folders.empty()) return "";
    std::string folder = folders.front();
    if (folder.front() != '/') folder = mainfolder + "/" + folder;
    return folder + "/favorites.ini";
}

// The order matters: marks in the file are adopted before entries are removed, else a game marked
// in the emulator's own menu would be dropped instead of becoming a favourite here.
favoritesshare putfavorites(const std::string& programpath, const emulatorinfo& info, const std::string& mainfolder,
                            std::string_view decided) {
    std::string path = favoritespath(info, mainfolder);
    if (path.empty()) return {};
    favoritesshare share = readshare(path);
    if (share.unreadable) return share;
    std::vector<favoriteentry> entries;
    if (!share.text.empty()) entries = *readfavorites(share.text);
    std::set<std::string> database = databasenames();
    for (const std::string& name : systemnames(entries)) {
        // A game just unmarked here is still in the file; without the test for decided it would be
        // adopted straight back. Its entry goes in the removal below.
        if (!database.count(name) || name == platform::folded(decided) || owngames.isfavourite(name)) continue;
        // The call stands left of the || so that it is made for each name, even once adopted is
        // true.
        share.adopted = owngames.setfavourite(name, true) || share.adopted;
    }
    // A game of the database stays only while it is a favourite here.
    std::erase_if(entries, [&](const favoriteentry& entry) {
        std::string name = platform::folded(entry.name());
        return entry.issystem() && database.count(name) && !owngames.isfavourite(name);
    });
    // Taken after the removal, so that a game whose entry stayed is not added a second time.
    std::set<std::string> held = systemnames(entries);
    std::vector<std::string> wanted;
    for (const std::string& name : owngames.favourites())
        if (database.count(name) && !held.count(name)) wanted.push_back(name);
    for (const auto& [name, description] : knownsets(programpath, wanted)) entries.push_back(systementry(name, description));
    // With no file and nothing to put in it, none is created. An existing file that lost its last
    // entry is still written, with the heading alone.
    if (entries.empty() && share.text.empty()) return share;
    std::string text = favoritestext(entries);
    if (text == share.text) return share;
    platform::makedir(folderof(path));
    share.written = platform::replacefile(path, text, platform::links::follow);
    // Updated only after a successful write, so the snapshot matches what the file holds and
    // takefavorites does not mistake a failed write for a change by the emulator.
    if (share.written) share.text = text;
    return share;
}

// Works on the difference between two readings: if the file marked pacman before and marks galaga
// now, the first loses its mark and the second gains one. A file that has since disappeared counts
// as holding no marks.
bool takefavorites(const favoritesshare& before) {
    if (before.path.empty() || before.unreadable) return false;
    favoritesshare after = readshare(before.path);
    if (after.unreadable || after.text == before.text) return false;
    std::set<std::string> was, now;
    if (!before.text.empty()) was = systemnames(*readfavorites(before.text));
    if (!after.text.empty()) now = systemnames(*readfavorites(after.text));
    bool changed = false;
    for (const std::string& name : databasenames()) {
        bool marked = now.count(name) > 0;
        // A game in neither reading is left alone, so a favourite the emulator does not know,
        // which putfavorites could not enter, keeps its mark.
        if (!marked && !was.count(name)) continue;
        if (owngames.isfavourite(name) == marked) continue;
        owngames.setfavourite(name, marked);
        changed = true;
    }
    return changed;
}

void tellfavorites(const favoritesshare& share) {
    if (share.unreadable) {
        messagescreen({{8, "The emulator's favourites file cannot be read:", 6},
                       {10, shortenedpath(share.path, 76), 6},
                       {12, "It was left as it is; its favourites are not shared.", 5}});
        return;
    }
    // A file in use is passed over without a message.
    if (share.written || share.written.problem == platform::writeproblem::inuse) return;
    messagescreen({{8, "Failed to write the emulator's favourites file:", 6},
                   {10, shortenedpath(share.path, 76), 6},
                   {12, "Check free disk space and file attributes!", 5}});
}

// Needs the main folder as the current one, since both the emulator and its file are located from
// there. An index out of range, a program not found or a classic emulator ends it quietly.
void sharefavorites(int index) {
    if (index < 0 || index >= gamedb.count) return;
    std::string program = findemulator(fieldtext(gamedb.records[index].exe).c_str());
    if (program.empty()) return;
    std::string mainfolder = platform::currentdir();
    // The questions run in a temporary folder, where a relative path would no longer lead to the
    // program.
    if (program.front() != '/') program = mainfolder + "/" + program;
    const emulatorinfo& emulator = knowemulator(program);
    if (!emulator.current) return;
    tellfavorites(putfavorites(program, emulator, mainfolder, fieldtext(gamedb.records[index].name)));
}
