// The list order: an exchange sort by title. Each pass i compares entry i
// with every later entry j in turn and swaps the two whenever entry i's title
// is the greater; equal titles stay. The passes run on a compact array of
// sort keys (the first eight title bytes as one number and the record's
// index), so that the 4.5 million comparisons of a full database are mostly
// single integer comparisons; the records are then moved once, into the
// order the passes left.
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "db/gamedb.h"

namespace {

constexpr int prefixbytes = 8;

struct sortkey {
    std::uint64_t prefix;  // title bytes 0 to 7, big-endian, zeros after the end
    int record;            // index of the record in the unsorted table
};

sortkey keyof(int record) {
    const char* title = gamedb.records[record].title;
    std::uint64_t prefix = 0;
    bool ended = false;
    for (int i = 0; i < prefixbytes; ++i) {
        ended = ended || title[i] == 0;
        prefix = (prefix << 8) | (ended ? 0u : static_cast<unsigned char>(title[i]));
    }
    return {prefix, record};
}

// Plain string comparison on unsigned bytes: is a's title the greater?
bool greater(const sortkey& a, const sortkey& b) {
    if (a.prefix != b.prefix) return a.prefix > b.prefix;
    if ((a.prefix & 0xFF) == 0) return false;  // both ended within the prefix
    const char* ta = gamedb.records[a.record].title + prefixbytes;
    const char* tb = gamedb.records[b.record].title + prefixbytes;
    return std::strncmp(ta, tb, sizeof(gamerecord::title) - prefixbytes) > 0;
}

}  // namespace

void sortgames() {
    int count = gamedb.count;
    if (count < 2) return;
    std::vector<sortkey> keys(count);
    for (int i = 0; i < count; ++i) keys[i] = keyof(i);

    for (int i = 0; i < count - 1; ++i) {
        sortkey held = keys[i];
        for (int j = i + 1; j < count; ++j) {
            if (greater(held, keys[j])) std::swap(held, keys[j]);
        }
        keys[i] = held;
    }

    std::vector<gamerecord> unsorted(gamedb.records, gamedb.records + count);
    for (int i = 0; i < count; ++i) gamedb.records[i] = unsorted[keys[i].record];
}
