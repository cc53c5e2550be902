// The readers of the emulator's documentation on any bytes.
#include <string>

#include "fuzzsupport.h"
#include "view/view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = fuzzsupport::asfile(data, size);
    if (!file) return 0;
    std::string line;
    while (readtextline(file, line)) fuzzsupport::require(line.size() <= 80);
    // Each reader moves the file position, so the next one needs it back at the start.
    std::rewind(file);
    findtableentry(file, "pacman", line);
    fuzzsupport::require(line.size() <= 80);
    std::rewind(file);
    std::string lines[24];
    findinstructions(file, "pacman", lines, 4);
    // All 24 strings are checked, not just those filled in; an untouched one is empty and passes.
    for (const std::string& l : lines) fuzzsupport::require(l.size() <= 80);
    std::fclose(file);
    return 0;
}
