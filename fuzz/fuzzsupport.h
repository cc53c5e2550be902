// What every fuzz target shares: the input as bytes or as an open file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzzsupport {

// The bytes as a file open for reading; nullptr when there is none to have.
inline std::FILE* asfile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    if (size) std::fwrite(data, 1, size, file);
    std::rewind(file);
    return file;
}

// The input as the bytes of a file read whole.
inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test.
inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzzsupport
