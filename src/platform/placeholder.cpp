// Placeholders until the platform layer lands; each goes when its real one
// arrives.
#include <cstdio>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/process.h"

namespace platform {

void startgraphics() {}
void endgraphics() {}

std::string nativepath(std::string_view p) { return std::string(p); }
std::FILE* openfile(std::string_view p, const char* mode) { return std::fopen(std::string(p).c_str(), mode); }
bool exists(std::string_view) { return false; }
bool isdirectory(std::string_view) { return false; }
bool isreadonly(std::string_view) { return false; }
long filelength(std::string_view) { return -1; }
bool makedir(std::string_view) { return false; }
bool changedir(std::string_view) { return false; }
bool removedir(std::string_view) { return false; }
bool renamefile(std::string_view, std::string_view) { return false; }
bool removefile(std::string_view) { return false; }
std::string currentdir() { return "."; }
bool replacefile(std::string_view, std::string_view) { return false; }
bool dosmatch(std::string_view, std::string_view) { return false; }
std::vector<direntry> findfiles(std::string_view, bool) { return {}; }
std::vector<direntry> listfolder(std::string_view, bool) { return {}; }
runresult runprogram(const std::vector<std::string>&, const runoptions&) { return {}; }
std::string findprogram(std::string_view) { return ""; }
bool isexecutable(std::string_view) { return false; }

}  // namespace platform
