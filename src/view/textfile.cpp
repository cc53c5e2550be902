/*
 * Turns a file into lines character by character. readtextline cuts at 80 characters and leaves
 * the rest for the next call, readdocline also accepts an unfinished last line, and readwholeline
 * drops what goes past 4096. The three readers clear the string first and let no carriage return
 * into it.
 */
#include "view/textfile.h"

#include "view/view.h"

namespace {

constexpr std::size_t longestline = 80;
constexpr std::size_t longestwholeline = 4096;

// After a line cut at 80 characters: the line end that follows at once
// belongs to it, not to an empty line after it.
void takelineend(std::FILE* file) {
    int c = std::getc(file);
    if (c == '\r') {
        int d = std::getc(file);
        if (d != '\n' && d != EOF) std::ungetc(d, file);
    } else if (c != '\n' && c != EOF) {
        // Character 81 goes back, so that it starts the next line.
        std::ungetc(c, file);
    }
}

}  // namespace

bool readtextline(std::FILE* file, std::string& line) {
    line.clear();
    for (;;) {
        int c = std::getc(file);
        if (c == EOF) return false;
        if (c == '\n') return true;
        if (c == '\r') continue;
        line += static_cast<char>(c);
        if (line.size() == longestline) {
            takelineend(file);
            return true;
        }
    }
}

int findtext(const std::string& text, const std::string& pattern) {
    if (pattern.empty()) return -1;
    std::size_t at = text.find(pattern);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

bool readdocline(std::FILE* file, std::string& line) {
    // At the end of the file readtextline returns false but leaves what it read in line, which
    // tells an unfinished last line from none.
    return readtextline(file, line) || !line.empty();
}

bool readwholeline(std::FILE* file, std::string& line) {
    line.clear();
    for (;;) {
        int c = std::getc(file);
        if (c == EOF) return !line.empty();
        if (c == '\n') return true;
        if (c != '\r' && line.size() < longestwholeline) line += static_cast<char>(c);
    }
}
