// The list order: an exchange sort by title. Each pass i compares entry i
// with every later entry j in turn and swaps the two whenever entry i's title
// is the greater; equal titles stay. The passes run on a compact array of
// sort keys: each title's rank among the distinct titles (equal titles share
// a rank, so comparing ranks answers exactly as comparing the titles) and
// the record's index. The 4.5 million comparisons of a full database are
// then integer comparisons, and the records are moved once, into the order
// the passes left.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "db/gamedb.h"

namespace {

struct sortkey {
    int rank;    // position of the title among the distinct titles
    int record;  // index of the record in the unsorted table
};

// Plain string comparison on unsigned bytes, within the field.
int comparetitles(int a, int b) {
    return std::strncmp(gamedb.records[a].title, gamedb.records[b].title, sizeof(gamerecord::title));
}

std::vector<sortkey> rankedkeys(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [](int a, int b) { return comparetitles(a, b) < 0; });
    std::vector<sortkey> keys(count);
    int rank = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && comparetitles(order[i - 1], order[i]) != 0) ++rank;
        keys[order[i]] = {rank, order[i]};
    }
    return keys;
}

}  // namespace

void sortgames() {
    int count = gamedb.count;
    if (count < 2) return;
    std::vector<sortkey> keys = rankedkeys(count);

    for (int i = 0; i < count - 1; ++i) {
        sortkey held = keys[i];
        for (int j = i + 1; j < count; ++j) {
            if (held.rank > keys[j].rank) std::swap(held, keys[j]);
        }
        keys[i] = held;
    }

    std::vector<gamerecord> unsorted(gamedb.records, gamedb.records + count);
    for (int i = 0; i < count; ++i) gamedb.records[i] = unsorted[keys[i].record];
}
