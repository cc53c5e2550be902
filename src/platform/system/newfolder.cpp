// mkdtemp: a name that did not exist, made with the rights of this user
// alone.
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/system/newfolder.h"

namespace platform {

std::string maketempfolder(const std::string& parent, const std::string& prefix) {
    std::string pattern = parent;
    if (pattern.empty() || pattern.back() != '/') pattern += '/';
    pattern += prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) return "";
    return name.data();
}

std::string systemtempfolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp == '/' ? tmp : "/tmp";
}

}  // namespace platform
