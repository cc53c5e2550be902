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

void unpacksettings(const char* dir, const char* game) {
    if (!plainname(game)) return;
    std::string d = dir;
    std::string prefix = d + "\\";
    unsigned char kind = storekind(prefix.c_str());
    if (kind == 'n') return;
    setarchivecmds(kind);
    std::string archive = prefix + d + archiveextension();
    if (!fileexists(archive)) return;
    runarchiver(unpackmemberswords(archive, d, std::string(game) + ".*", false));
}

void repacksettings(const char* dir, const char* oldname, const char* newname) {
    if (!plainname(oldname) || !plainname(newname)) return;
    std::string d = dir;
    std::string prefix = d + "\\";
    unsigned char kind = storekind(prefix.c_str());
    if (kind == 'n') return;
    setarchivecmds(kind);
    std::string archive = prefix + d + archiveextension();
    if (!fileexists(archive)) return;
    runarchiver(deletewords(archive, {std::string(oldname) + ".*"}, false));
    runarchiver(movewords(archive, prefix + newname + ".*", false));
    deletefiles("kiralo.unz");
}
