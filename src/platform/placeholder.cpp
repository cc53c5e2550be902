// Placeholders until the platform layer lands; each goes when its real one
// arrives.
#include <cstdio>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/process.h"

namespace platform {

void startgraphics() {}
void endgraphics() {}

runresult runprogram(const std::vector<std::string>&, const runoptions&) { return {}; }
std::string findprogram(std::string_view) { return ""; }
bool isexecutable(std::string_view) { return false; }

}  // namespace platform
