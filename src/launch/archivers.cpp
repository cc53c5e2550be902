// The three archivers' command sets, the rule that finds an archiver in
// the folder above, and the word lists of the commands built from the
// selected set.
#include "launch/archivers.h"

#include <string>
#include <vector>

#include "launch/launch.h"

archivecommands archivecmds;

namespace {

struct archiverset {
    unsigned char kind;
    archivecommands commands;
};

const archiverset archiversets[] = {
    {'y', {"pkzip.exe", "pkunzip.exe", "pkunzip -o ", "pkzip -m -ex ", "pkzip -d ", ".zip "}},
    {'r', {"rar.exe", "rar.exe", "rar e -o+ ", "rar m -o+ -m5 -std -ep ", "rar d -std ", ".rar "}},
    {'a', {"arj.exe", "arj.exe", "arj e -y ", "arj m -jm -y -e ", "arj d -y ", ".arj "}},
};

bool isarj() { return archivecmds.extractcmd.rfind("arj ", 0) == 0; }
bool israr() { return archivecmds.extractcmd.rfind("rar ", 0) == 0; }

// The words of a command text, with the tool prefix on the first.
commandwords commandtext(const std::string& text, const std::string& prefix) {
    commandwords words;
    std::string word;
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(words.empty() ? prefix + word : word);
            word.clear();
        }
    }
    return words;
}

}  // namespace

// The tool's DOS name, and the same without ".exe" as programs are named
// here.
std::string toolprefix(const std::string& tool) {
    if (tool.empty()) return "";
    std::string bare = tool;
    if (bare.size() > 4 && bare.compare(bare.size() - 4, 4, ".exe") == 0) bare.resize(bare.size() - 4);
    return fileexists("..\\" + tool) || fileexists("..\\" + bare) ? "..\\" : "";
}

void setarchivecmds(unsigned char kind) {
    for (const archiverset& set : archiversets)
        if (set.kind == kind) archivecmds = set.commands;
}

std::string archiveextension() {
    std::string ext = archivecmds.archiveext;
    while (!ext.empty() && ext.back() == ' ') ext.pop_back();
    return ext;
}

commandwords unpackarchivewords(const std::string& archive) {
    commandwords words = commandtext(archivecmds.extractcmd, toolprefix(archivecmds.unpacktool));
    words.push_back(archive);
    return words;
}

// ARJ takes the destination folder before the members; the others after
// them. RAR reads a folder as a destination only with a trailing
// separator, otherwise as one more member to extract.
commandwords unpackmemberswords(const std::string& archive, const std::string& folder,
                                const std::string& pattern, bool withprefix) {
    std::string prefix = withprefix ? toolprefix(archivecmds.unpacktool) : "";
    commandwords words = commandtext(archivecmds.extractcmd, prefix);
    words.push_back(archive);
    if (isarj()) {
        words.push_back(folder);
        words.push_back(pattern);
    } else {
        words.push_back(pattern);
        words.push_back(israr() ? folder + "\\" : folder);
    }
    return words;
}

commandwords movewords(const std::string& archive, const std::string& files, bool withprefix) {
    std::string prefix = withprefix ? toolprefix(archivecmds.packtool) : "";
    commandwords words = commandtext(archivecmds.movecmd, prefix);
    words.push_back(archive);
    words.push_back(files);
    return words;
}

commandwords deletewords(const std::string& archive, const std::vector<std::string>& members,
                         bool withprefix) {
    std::string prefix = withprefix ? toolprefix(archivecmds.packtool) : "";
    commandwords words = commandtext(archivecmds.deletecmd, prefix);
    words.push_back(archive);
    for (const std::string& member : members) words.push_back(member);
    return words;
}
