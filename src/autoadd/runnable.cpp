// Today's emulator's -listbrothers output: a header line ("Source file:",
// "Name:", "Parent:"), then one runnable set a line: its source file, its
// name and its parent's name, if any, separated by blanks.
#include <string>
#include <string_view>

#include "autoadd/autoadd.h"

namespace {

bool blank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view word(std::string_view line, std::size_t& at) {
    while (at < line.size() && blank(line[at])) ++at;
    std::size_t first = at;
    while (at < line.size() && !blank(line[at])) ++at;
    return line.substr(first, at - first);
}

}  // namespace

runnablesets::runnablesets(const std::string& brotherlist) {
    std::string_view text = brotherlist;
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end).find("Source file:") == std::string_view::npos) return;
    text.remove_prefix(end + 1);
    while (!text.empty()) {
        end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::size_t at = 0;
        word(line, at);  // the source file
        std::string_view name = word(line, at);
        if (!name.empty()) names.emplace(name);
    }
}
