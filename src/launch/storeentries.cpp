#include "launch/storeentries.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "platform/terminal/cp437.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/system/links.h"
#include "platform/system/process.h"
#include "platform/system/removetree.h"

namespace {

std::vector<std::string> splitlines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// An entry line of the listing, or empty: arj v numbers its entries
// ("001) PACMAN.HI"); the others give one name a line. Folders end in a
// separator and are no entries.
std::string entryof(const std::string& line, bool numbered) {
    std::string name = line;
    if (numbered) {
        std::size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos || line.compare(digits, 2, ") ") != 0) return "";
        name = line.substr(digits + 2);
    }
    if (name.empty() || name.back() == '/' || name.back() == '\\') return "";
    return name;
}

std::string basename(const std::string& entry) {
    std::size_t slash = entry.find_last_of("/\\");
    return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// The patterns are the program's (code page 437); an archive made here
// holds UTF-8 names, one made on DOS the code page's bytes.
bool matchesany(const std::vector<std::string>& patterns, const std::string& name) {
    for (const std::string& p : patterns)
        if (platform::dosmatch(platform::cp437toutf8(p), name) || platform::dosmatch(p, name)) return true;
    return false;
}

std::vector<std::string> systemnames(std::vector<std::string> names) {
    for (std::string& n : names) n = platform::cp437toutf8(n);
    return names;
}

// The file of exactly that name in the folder, if any.
bool hasexactly(const std::string& folder, const std::string& name) {
    for (const platform::direntry& e : platform::listfolder(folder, true))
        if (e.name == name && !e.directory) return true;
    return false;
}

// The unpacked file (a system name) under the lower-case name; it
// replaces a file of that name, as the unpacking itself replaces files.
// The file operations take the program's letters.
void lowercase(const std::string& folder, const std::string& name) {
    std::string lower = platform::folded(name);
    if (lower == name || !hasexactly(folder, name)) return;
    std::string from = folder + "\\" + platform::utf8tocp437(name);
    std::string to = folder + "\\" + platform::utf8tocp437(lower);
    if (hasexactly(folder, lower)) platform::removefile(to);
    platform::renamefile(from, to);
}

// A stored entry that is a link is never left as one: the emulator would
// write through it, and packing it again would store what it points at.
void droplinks(const std::string& folder, const std::string& pattern) {
    for (const platform::direntry& e : platform::findfiles(folder + "\\" + pattern, true)) {
        std::string path = folder + "\\" + platform::utf8tocp437(e.name);
        if (platform::islink(path)) platform::removefile(path);
    }
}

std::string folderof(const std::string& archive) {
    std::size_t slash = archive.find_last_of("\\/");
    return slash == std::string::npos ? "." : archive.substr(0, slash);
}

// Runs a command that rewrites the archive; what it made beside the
// archive and left there (a temporary copy, when it failed) is removed.
platform::runresult rewritearchive(const commandwords& words, const std::string& archive,
                                   const std::string& mainfolder) {
    std::string folder = folderof(archive);
    std::vector<std::string> before = platform::listnames(folder, true);
    std::sort(before.begin(), before.end());
    platform::runresult result = runarchiver(words, mainfolder);
    for (const std::string& name : platform::listnames(folder, true))
        if (!std::binary_search(before.begin(), before.end(), name))
            platform::removetree(folder + "\\" + platform::utf8tocp437(name));
    return result;
}

// Ended by itself with success or a warning.
bool ended(const platform::runresult& r) { return r.started && r.signal == 0 && (r.status == 0 || r.status == 1); }

}  // namespace

std::optional<std::vector<std::string>> storeentries(const std::string& archive,
                                                     const std::vector<std::string>& patterns,
                                                     const std::string& mainfolder) {
    std::optional<archivelisting> listing = runlisting(listwords(archive, mainfolder));
    // 1 is a warning (an empty archive); more is an archive that cannot be
    // read, whose listing holds only the complaint.
    if (!listing || listing->status > 1) return std::nullopt;
    bool numbered = archivecmds.unpacktool.rfind("arj", 0) == 0;
    std::vector<std::string> found;
    for (const std::string& line : splitlines(listing->text)) {
        std::string entry = entryof(line, numbered);
        if (!entry.empty() && matchesany(patterns, basename(entry))) found.push_back(entry);
    }
    return found;
}

bool unpackstoreentries(const std::string& archive, const std::string& folder, const std::string& game,
                        bool withprefix, const std::string& mainfolder) {
    std::optional<std::vector<std::string>> entries = storeentries(archive, {game + ".*"}, mainfolder);
    if (!entries) {
        // Not listed: the archivers' own ends tell. Nothing matched is
        // 1 for arj, 10 for rar and 11 for unzip; more is an archive that
        // cannot be read.
        platform::runresult r =
            runarchiver(unpackmemberswords(archive, folder, platform::cp437toutf8(game) + ".*", withprefix), mainfolder);
        droplinks(folder, game + ".*");
        return r.started && r.signal == 0 && (r.status <= 1 || r.status == 10 || r.status == 11);
    }
    // A listed entry asked for by its own name comes out without a warning,
    // or not at all (arj's warning is an encrypted entry skipped).
    bool all = true;
    for (const std::string& entry : *entries) {
        platform::runresult r = runarchiver(unpackmemberswords(archive, folder, entry, withprefix), mainfolder);
        all = all && r.started && r.signal == 0 && r.status == 0;
        droplinks(folder, basename(entry));
        lowercase(folder, basename(entry));
    }
    return all;
}

bool deletestoreentries(const std::string& archive, const std::vector<std::string>& patterns, bool withprefix,
                        const std::string& mainfolder) {
    std::optional<std::vector<std::string>> entries = storeentries(archive, patterns, mainfolder);
    if (entries && entries->empty()) return true;
    platform::runresult r =
        rewritearchive(deletewords(archive, entries ? *entries : systemnames(patterns), withprefix), archive, mainfolder);
    // Unlisted, the names may match nothing: Info-ZIP's "nothing to do".
    return ended(r) || (!entries && r.started && r.signal == 0 && r.status == 12);
}

packresult packstorefile(const std::string& archive, const std::string& folder, const std::string& name,
                         bool withprefix, const std::string& mainfolder) {
    std::string file = folder + "\\" + name;
    if (platform::islink(file)) return packresult::link;
    if (!platform::exists(file)) return packresult::nofile;
    std::string system = platform::cp437toutf8(name);
    if (hasexactly(folder, system)) {
        std::vector<std::string> others;
        if (std::optional<std::vector<std::string>> entries = storeentries(archive, {name}, mainfolder))
            for (const std::string& entry : *entries)
                if (entry != system) others.push_back(entry);
        if (!others.empty() && !ended(rewritearchive(deletewords(archive, others, withprefix), archive, mainfolder)))
            return packresult::failed;
    }
    platform::runresult r = rewritearchive(movewords(archive, file, withprefix), archive, mainfolder);
    return ended(r) && !platform::exists(file) ? packresult::packed : packresult::failed;
}
