#include "platform/tablememory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// The large page of the system's page tables one level up (x86-64, and
// arm64 with 4 KiB pages); elsewhere the alignment is merely generous.
constexpr std::size_t largepage = std::size_t{2} << 20;

std::size_t largesize(std::size_t bytes) { return (bytes + largepage - 1) & ~(largepage - 1); }

}  // namespace

void* tablememory(std::size_t bytes, bool large) {
    if (!large) return std::calloc(1, bytes);
    // Aligned to a large page: a mapping of one page more, its unaligned
    // ends given back.
    const std::size_t size = largesize(bytes);
    void* mapped = ::mmap(nullptr, size + largepage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + largepage - 1) & ~(largepage - 1);
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + largepage;
    if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    // Only a request: a system without large pages backs it with small ones.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freetablememory(void* memory, std::size_t bytes, bool large) {
    if (!memory) return;
    if (large) ::munmap(memory, largesize(bytes));
    else std::free(memory);
}

}  // namespace platform
