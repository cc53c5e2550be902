// The list order. Up to classicgames games: an exchange sort by title. Each
// pass i compares entry i with every later entry j in turn and swaps the
// two whenever entry i's title is the greater; equal titles stay. The
// passes run on a compact array of sort keys: each title's rank among the
// distinct titles (equal titles share a rank, so comparing ranks answers
// exactly as comparing the titles) and the record's index. The 4.5 million
// comparisons of 3000 games are then integer comparisons.
// Above classicgames games the passes would take too long: a stable sort by
// title, then by name, orders the list instead.
// Either way the records are moved once, into the order found, in place.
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

int comparenames(int a, int b) {
    return std::strncmp(gamedb.records[a].name, gamedb.records[b].name, sizeof(gamerecord::name));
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

// The order of the exchange sort: entry i of the result is the index of
// the record that goes to position i.
std::vector<int> exchangeorder(int count) {
    std::vector<sortkey> keys = rankedkeys(count);
    for (int i = 0; i < count - 1; ++i) {
        sortkey held = keys[i];
        for (int j = i + 1; j < count; ++j) {
            if (held.rank > keys[j].rank) std::swap(held, keys[j]);
        }
        keys[i] = held;
    }
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = keys[i].record;
    return order;
}

std::vector<int> titlenameorder(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        int bytitle = comparetitles(a, b);
        return bytitle != 0 ? bytitle < 0 : comparenames(a, b) < 0;
    });
    return order;
}

// Moves every record to its place, one cycle of the permutation at a time,
// with a single record held aside.
void applyorder(const std::vector<int>& order) {
    int count = static_cast<int>(order.size());
    std::vector<bool> placed(count, false);
    for (int start = 0; start < count; ++start) {
        if (placed[start]) continue;
        gamerecord held = gamedb.records[start];
        int i = start;
        for (;;) {
            placed[i] = true;
            int from = order[i];
            if (from == start) {
                gamedb.records[i] = held;
                break;
            }
            gamedb.records[i] = gamedb.records[from];
            i = from;
        }
    }
}

// A list already in order (as the program saves it) is left as it is by
// either sort: the exchange passes never swap titles in order, and the
// stable sort keeps a list in title and name order. The common start is
// answered by one look along the list.
bool inorder(int count, bool bynametoo) {
    for (int i = 1; i < count; ++i) {
        int bytitle = comparetitles(i - 1, i);
        if (bytitle > 0 || (bytitle == 0 && bynametoo && comparenames(i - 1, i) > 0)) return false;
    }
    return true;
}

}  // namespace

void sortgames() {
    int count = gamedb.count;
    if (count < 2 || inorder(count, count > classicgames)) return;
    applyorder(count <= classicgames ? exchangeorder(count) : titlenameorder(count));
}
