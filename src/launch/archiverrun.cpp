// Running an archiver command given in its DOS form: which program runs
// it, and the words that program is given here. Info-ZIP's zip and unzip
// stand in for PKZIP and PKUNZIP where those are not installed.
#include "launch/archiverrun.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "launch/archivers.h"
#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/system/process.h"
#include "platform/system/programpath.h"

namespace {

enum class action { extract, move, remove };

// A command text of the tables: its words after the program, and what it
// does.
struct knowncommand {
    const char* program;
    // Compared with folded words, so these texts have to be in lower case.
    std::vector<std::string> verb;
    action does;
};

// The switches have to agree, word for word and in order, with the command texts in archivers.cpp;
// a command that differs is not recognised and gives no words to run.
const std::vector<knowncommand> knowncommands = {
    {"pkunzip", {"-o"}, action::extract},
    {"pkzip", {"-m", "-ex"}, action::move},
    {"pkzip", {"-d"}, action::remove},
    {"rar", {"e", "-o+"}, action::extract},
    {"rar", {"m", "-o+", "-m5", "-std", "-ep"}, action::move},
    {"rar", {"d", "-std"}, action::remove},
    {"arj", {"e", "-y"}, action::extract},
    {"arj", {"m", "-jm", "-y", "-e"}, action::move},
    {"arj", {"d", "-y"}, action::remove},
};

// The command read back from its words.
struct parsedcommand {
    // Stays null when no table entry matches, which archiverprogramwords() takes as nothing to
    // run.
    const knowncommand* known = nullptr;
    bool fromparent = false;             // the "..\" prefix
    std::string archive;
    std::vector<std::string> members;    // patterns inside the archive
    // Filled only for a move; the other two actions put their patterns in members.
    std::vector<std::string> files;      // DOS paths of files to move in
    std::string folder;                  // destination of an extraction
};

bool endsinseparator(const std::string& word) {
    return !word.empty() && (word.back() == '\\' || word.back() == '/');
}

// The program word without the prefix and ".exe", in lower case.
std::string toolname(const std::string& word, bool& fromparent) {
    // "..\PKZIP.EXE" gives "pkzip" and sets fromparent. A word that is just ".exe" is kept, so the
    // name is not cut down to nothing.
    std::string name = word;
    fromparent = name.rfind("..\\", 0) == 0 || name.rfind("../", 0) == 0;
    if (fromparent) name = name.substr(3);
    name = platform::folded(name);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
    return name;
}

// Needs at least one operand, the archive; parse() makes sure of it before calling.
void placeoperands(parsedcommand& c, std::vector<std::string> operands) {
    c.archive = operands.front();
    operands.erase(operands.begin());
    if (c.known->does == action::move) {
        c.files = operands;
        return;
    }
    if (c.known->does == action::extract && !operands.empty()) {
        bool arj = std::string(c.known->program) == "arj";
        // A destination: the ARJ form names it first, the others last.
        std::size_t at = arj ? 0 : operands.size() - 1;
        // With two or more operands left, one is taken as the folder without further test: "*.hi"
        // "..\hi" gives folder "..\hi" and member "*.hi". A single operand could be either, so it
        // counts as a folder only with a trailing separator.
        if (operands.size() >= 2 || endsinseparator(operands[at])) {
            c.folder = operands[at];
            operands.erase(operands.begin() + static_cast<long>(at));
        }
    }
    c.members = operands;
}

parsedcommand parse(const commandwords& words) {
    parsedcommand c;
    if (words.empty()) return c;
    std::string name = toolname(words[0], c.fromparent);
    // Commands for unrar are matched against the rar entries; archiverprogramwords() reads the
    // name actually given again for itself.
    if (name == "unrar") name = "rar";
    for (const knowncommand& k : knowncommands) {
        // The 2 stands for the program and the archive: "pkzip -d" has one verb word, so it needs
        // at least three words in all.
        if (name != k.program || words.size() < k.verb.size() + 2) continue;
        bool same = true;
        // Entries of the same program differ only in these words, so they decide between
        // extracting, moving and removing.
        for (std::size_t n = 0; n < k.verb.size(); ++n) same = same && platform::folded(words[n + 1]) == k.verb[n];
        if (!same) continue;
        c.known = &k;
        placeoperands(c, commandwords(words.begin() + static_cast<long>(k.verb.size()) + 1, words.end()));
        return c;
    }
    return c;
}

// A DOS path as a word for a program here; one that would read as a
// switch is made to start with "./".
std::string pathword(const std::string& dospath) {
    std::string path = platform::nativepath(dospath);
    return !path.empty() && path.front() == '-' ? "./" + path : path;
}

// Trailing separators are cut before one slash is added, so "hi" and "hi\" give the same word.
std::string folderword(std::string dospath) {
    while (endsinseparator(dospath) && dospath.size() > 1) dospath.pop_back();
    return pathword(dospath) + "/";
}

// The files a DOS pattern ("hi\puckman.*") matches, as paths here.
std::vector<std::string> expandfiles(const std::string& pattern) {
    std::size_t slash = pattern.find_last_of("\\/");
    std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash);
    std::vector<std::string> paths;
    for (const platform::direntry& entry : platform::findfiles(pattern)) {
        if (entry.directory) continue;
        // Without a folder the file name leads the word, so it goes through pathword() itself in
        // case it starts with "-"; otherwise the folder leads and is the part to convert.
        paths.push_back(folder.empty() ? pathword(entry.name) : pathword(folder) + "/" + entry.name);
    }
    return paths;
}

// The "..\" file the command names, when it can be run.
std::string parentprogram(const std::string& name) {
    // The name with ".exe" is tried first, then the bare one.
    for (const std::string& candidate : {"..\\" + name + ".exe", "..\\" + name}) {
        if (!platform::isexecutable(candidate)) continue;
        std::string path = platform::nativepath(candidate);
        std::string here = platform::currentdir();
        std::string parent = here.substr(0, here.find_last_of('/'));
        // Joins the parent of the current folder with the last part of the converted path: in
        // /a/b, a converted "../rar" gives "/a/rar".
        return parent + "/" + path.substr(path.find_last_of('/') + 1);
    }
    return "";
}

// Each place is searched only when the ones before it gave nothing, so a command with the prefix
// still falls back to the main folder and then the PATH.
std::string findtool(const std::string& name, bool fromparent, const std::string& mainfolder) {
    std::string found = fromparent ? parentprogram(name) : "";
    if (found.empty()) found = findinfolder(mainfolder, name);
    if (found.empty()) found = platform::findprogram(name);
    return found;
}

// The words after the program for a program of the command's own kind.
commandwords ownwords(const parsedcommand& c) {
    // Keeps the operand order each archiver expects: ARJ gets the folder before the members, the
    // others get it last. Members are passed unconverted, as they name entries inside the archive
    // and not files here.
    commandwords words = c.known->verb;
    words.push_back(pathword(c.archive));
    bool arj = std::string(c.known->program) == "arj";
    if (arj && !c.folder.empty()) words.push_back(folderword(c.folder));
    for (const std::string& m : c.members) words.push_back(m);
    for (const std::string& f : c.files) words.push_back(pathword(f));
    if (!arj && !c.folder.empty()) words.push_back(folderword(c.folder));
    return words;
}

// Info-ZIP for the PKZIP commands: no stored paths, overwrite, members
// matched without regard to case, DOS names extracted in lower case.
commandwords infozipwords(const parsedcommand& c) {
    commandwords words;
    switch (c.known->does) {
    case action::extract:
        words = {"-o", "-j", "-C", "-L", pathword(c.archive)};
        for (const std::string& m : c.members) words.push_back(m);
        if (!c.folder.empty()) {
            // unzip takes the destination after its own "-d" switch, not as a bare last word.
            words.push_back("-d");
            words.push_back(folderword(c.folder));
        }
        return words;
    case action::move:
        words = {"-m", "-j", "-9", pathword(c.archive)};
        for (const std::string& f : c.files)
            for (const std::string& path : expandfiles(f)) words.push_back(path);
        // Four words are fixed, so more than four means at least one file was matched. With none,
        // the empty list keeps zip from being started with nothing to move.
        return words.size() > 4 ? words : commandwords{};
    case action::remove:
        words = {"-d", pathword(c.archive)};
        for (const std::string& m : c.members) words.push_back(m);
        return words;
    }
    return words;
}

// An empty program or an empty word list gives an empty result, so callers can pass on what
// findtool() and infozipwords() return without testing it.
commandwords withprogram(const std::string& program, commandwords words) {
    if (program.empty() || words.empty()) return {};
    words.insert(words.begin(), program);
    return words;
}

}  // namespace

commandwords archiverprogramwords(const commandwords& doswords, const std::string& mainfolder) {
    parsedcommand c = parse(doswords);
    if (!c.known) return {};
    std::string main = mainfolder.empty() ? platform::currentdir() : mainfolder;
    // Taken from the command again, because the table entry says "rar" even when the command named
    // unrar.
    std::string name = toolname(doswords[0], c.fromparent);
    std::string program = findtool(name, c.fromparent, main);
    if (!program.empty()) return withprogram(program, ownwords(c));
    std::string kind = c.known->program;
    if (kind == "pkunzip") return withprogram(findtool("unzip", false, main), infozipwords(c));
    if (kind == "pkzip") return withprogram(findtool("zip", false, main), infozipwords(c));
    // unrar can only unpack, so it stands in for extraction alone. A command that already named
    // unrar has had its search above.
    if (kind == "rar" && c.known->does == action::extract && name == "rar")
        return withprogram(findtool("unrar", c.fromparent, main), ownwords(c));
    return {};
}

platform::runresult runarchiver(const commandwords& doswords, const std::string& mainfolder) {
    return runarchiver(doswords, mainfolder, {});
}

platform::runresult runarchiver(const commandwords& doswords, const std::string& mainfolder,
                                std::function<bool()> stopwhen) {
    commandwords words = archiverprogramwords(doswords, mainfolder);
    if (words.empty()) return {};
    platform::runoptions options;
    options.outputfile = archiveroutput;
    options.errorstoo = true;
    options.terminalinput = false;
    options.noterminal = true;
    // Has to be read before the next line moves the function away.
    options.stoppable = static_cast<bool>(stopwhen);
    options.stopwhen = std::move(stopwhen);
    return platform::runprogram(words, options);
}

std::optional<archivelisting> runlisting(const commandwords& words) {
    if (words.empty()) return std::nullopt;
    platform::runoptions options;
    options.outputfile = archiveroutput;
    // Error output is left out so that it does not mix with the listing text.
    options.discarderrors = true;
    options.noterminal = true;
    platform::runresult result = platform::runprogram(words, options);
    std::optional<std::string> text = platform::readfile(archiveroutput);
    // Removed before the result is judged, so a failed listing does not leave its output behind
    // either.
    platform::removefile(archiveroutput);
    // A nonzero exit code is not treated as a failure here; it is handed on in the listing's
    // status for the caller to judge.
    if (!result.started || result.signal != 0 || !text) return std::nullopt;
    return archivelisting{result.status, std::move(*text)};
}

bool archiverfound(bool packing, const std::string& mainfolder) {
    std::string main = mainfolder.empty() ? platform::currentdir() : mainfolder;
    const std::string& tool = packing ? archivecmds.packtool : archivecmds.unpacktool;
    if (tool.empty()) return false;
    // The tool names of the sets carry no prefix, so the folder above is checked through
    // toolprefix() and the flag from toolname() is not used.
    bool parent = !toolprefix(tool).empty();
    bool ignored = false;
    std::string name = toolname(tool, ignored);
    if (!findtool(name, parent, main).empty()) return true;
    if (name == "pkunzip") return !findtool("unzip", false, main).empty();
    if (name == "pkzip") return !findtool("zip", false, main).empty();
    // As in archiverprogramwords(), unrar counts only for unpacking.
    if (name == "rar" && !packing) return !findtool("unrar", parent, main).empty();
    return false;
}

commandwords sizelistwords(const std::string& archive, const std::string& mainfolder) {
    std::string main = mainfolder.empty() ? platform::currentdir() : mainfolder;
    bool ignored = false;
    std::string kind = toolname(archivecmds.unpacktool, ignored);
    std::string path = pathword(archive);
    // Looks for unzip even where PKUNZIP is installed, since "-Zt" is an Info-ZIP switch.
    if (kind == "pkunzip") return withprogram(findtool("unzip", false, main), {"-Zt", path});
    if (kind == "arj") return withprogram(findtool("arj", false, main), {"l", path});
    return {};
}

commandwords listwords(const std::string& archive, const std::string& mainfolder) {
    std::string main = mainfolder.empty() ? platform::currentdir() : mainfolder;
    bool ignored = false;
    std::string kind = toolname(archivecmds.unpacktool, ignored);
    std::string path = pathword(archive);
    if (kind == "pkunzip") return withprogram(findtool("unzip", false, main), {"-Z1", path});
    if (kind == "arj") return withprogram(findtool("arj", false, main), {"v", path});
    if (kind != "rar") return {};
    std::string program = findtool("rar", false, main);
    // Both programs take the same "lb" command, so either one can give the listing.
    if (program.empty()) program = findtool("unrar", false, main);
    return withprogram(program, {"lb", path});
}

