// Fixed-width database fields as text.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>

// The text of a fixed-width field, even when a damaged file left it
// without its terminating NUL.
template <std::size_t N>
std::string fieldtext(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return std::string(field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N);
}
