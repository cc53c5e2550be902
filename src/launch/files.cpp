// The file operations of the launcher: existence, deletion by pattern,
// the subfolders of the working folder, and which names are plain.
#include <string>
#include <vector>

#include "launch/launch.h"
#include "platform/system/files.h"

bool fileexists(const std::string& path) {
    std::string name = path;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return !name.empty() && platform::exists(name);
}

// Hidden files are not searched; read-only files and folders are skipped.
int deletefiles(const char* pattern) {
    std::string text = pattern;
    std::size_t slash = text.find_last_of("\\/");
    std::string folder = slash == std::string::npos ? "" : text.substr(0, slash + 1);
    for (const platform::direntry& entry : platform::findfiles(text)) {
        if (entry.directory || entry.readonly) continue;
        if (!platform::removefile(folder + entry.name)) return 1;
    }
    return 0;
}

std::vector<std::string> listsubdirs() {
    std::vector<std::string> names;
    for (const platform::direntry& entry : platform::listfolder("."))
        if (entry.directory && !entry.readonly && !entry.hidden) names.push_back(entry.name);
    return names;
}

bool plainname(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("-@!") == 0) return false;
    return name.find_first_of("/\\:*?[]") == std::string_view::npos;
}

bool onefilename(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos;
}
