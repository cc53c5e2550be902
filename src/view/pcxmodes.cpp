// The graphics modes a picture may be shown in, and the choice among them.
#include "view/view.h"

const pcxmode pcxmodes[16] = {
    {256, 224, pcxdriver::modex, 0}, {256, 240, pcxdriver::modex, 0}, {256, 256, pcxdriver::modex, 1},
    {320, 200, pcxdriver::vga, 0},   {320, 240, pcxdriver::modex, 0}, {320, 400, pcxdriver::modex, 0},
    {320, 480, pcxdriver::modex, 0}, {320, 600, pcxdriver::modex, 0}, {360, 200, pcxdriver::modex, 0},
    {360, 240, pcxdriver::modex, 0}, {360, 360, pcxdriver::modex, 0}, {360, 400, pcxdriver::modex, 0},
    {360, 480, pcxdriver::modex, 0}, {640, 480, pcxdriver::vesa1, 0}, {800, 600, pcxdriver::vesa1, 0},
    {1024, 768, pcxdriver::vesa1, 0},
};

int choosepcxmode(int width, int height, int unsafevidmodes) {
    constexpr int last = 15;
    for (int entry = 0; entry < last; ++entry) {
        const pcxmode& mode = pcxmodes[entry];
        if (width > mode.width || height > mode.height) continue;
        if (mode.unsafe && unsafevidmodes == 0) continue;
        return entry;
    }
    return last;
}
