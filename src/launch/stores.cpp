// The store archives of high scores and configurations, and the rule that
// finds an archiver in the folder above.
#include <string>

#include "launch/launch.h"

unsigned char storekind(const char* prefix) {
    static const struct {
        const char* ext;
        unsigned char kind;
    } kinds[] = {{".zip", 'y'}, {".rar", 'r'}, {".arj", 'a'}};
    std::string p = prefix;
    for (const auto& k : kinds)
        if (fileexists(p + "hi" + k.ext) || fileexists(p + "cfg" + k.ext)) return k.kind;
    return 'n';
}

// The tool's DOS name, and the same without ".exe" as programs are named
// here.
std::string toolprefix(const std::string& tool) {
    if (tool.empty()) return "";
    std::string bare = tool;
    if (bare.size() > 4 && bare.compare(bare.size() - 4, 4, ".exe") == 0) bare.resize(bare.size() - 4);
    return fileexists("..\\" + tool) || fileexists("..\\" + bare) ? "..\\" : "";
}

std::string storearchive(const std::string& dir) {
    std::string prefix = dir + "\\";
    unsigned char kind = storekind(prefix.c_str());
    if (kind == 'n') return "";
    setarchivecmds(kind);
    return prefix + dir + archiveextension();
}

namespace {

// The store archive of the folder, with its command set selected; false
// when there is no such archive.
bool findstore(const std::string& dir, std::string& archive) {
    archive = storearchive(dir);
    return !archive.empty() && fileexists(archive);
}

}  // namespace

void unpacksettings(const char* dir, const char* game) {
    std::string archive;
    if (!plainname(game) || !findstore(dir, archive)) return;
    runarchiver(unpackmemberswords(archive, dir, std::string(game) + ".*", false));
}

void repacksettings(const char* dir, const char* oldname, const char* newname) {
    std::string archive;
    if (!plainname(oldname) || !plainname(newname) || !findstore(dir, archive)) return;
    runarchiver(deletewords(archive, {std::string(oldname) + ".*"}, false));
    runarchiver(movewords(archive, std::string(dir) + "\\" + newname + ".*", false));
    deletefiles("kiralo.unz");
}
