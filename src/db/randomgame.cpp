#include "db/gamedb.h"
#include "platform/system/clock.h"

int randomgame() {
    int count = gamedb.count;
    if (count < 1) return 0;
    int index = platform::drawrandom() / (2147483647 / count);
    // The scaling can reach count itself for draws at the top of the range.
    return index < count ? index : count - 1;
}
