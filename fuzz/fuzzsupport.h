// What every fuzz target shares: a scripted terminal (a prompt that waits
// for a key ends the input at once), the input as an open file, and a
// database reader run on it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/fakes.h"

namespace fuzzsupport {

// The console text of one input is dropped before the next, so a long run
// does not pile up prompts in memory.
inline platform::faketerminal& terminal() {
    static platform::faketerminal* screen = new platform::faketerminal;
    screen->printed.clear();
    return *screen;
}

// The bytes as a file open for reading; nullptr when there is none to have.
inline std::FILE* asfile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    if (size) std::fwrite(data, 1, size, file);
    std::rewind(file);
    return file;
}

// Runs a reader of the database file on the bytes; true when it returned,
// false when it ended through its prompt (it closes the file on the way:
// the program's end, or the read-error prompt waiting for an answer).
template <typename reader>
bool readwhole(reader read, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = asfile(data, size);
    if (!file) return false;
    try {
        read(file);
    } catch (const platform::processexit&) {
        return false;
    } catch (const platform::outofkeys&) {
        return false;
    }
    std::fclose(file);
    return true;
}

// A broken promise of the code under test.
inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzzsupport
