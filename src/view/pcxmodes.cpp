// The graphics modes a picture may be shown in, and the choice among them.
#include "view/view.h"

// Lists the graphics modes in the order they are tried; placepicture takes the first that holds
// the picture and centres it there. The last entry must stay the largest on both sides and not
// unsafe, because the search stops on it untested.
const pcxmode pcxmodes[16] = {
    {256, 224, pcxdriver::modex, 0}, {256, 240, pcxdriver::modex, 0}, {256, 256, pcxdriver::modex, 1},
    {320, 200, pcxdriver::vga, 0},   {320, 240, pcxdriver::modex, 0}, {320, 400, pcxdriver::modex, 0},
    {320, 480, pcxdriver::modex, 0}, {320, 600, pcxdriver::modex, 0}, {360, 200, pcxdriver::modex, 0},
    {360, 240, pcxdriver::modex, 0}, {360, 360, pcxdriver::modex, 0}, {360, 400, pcxdriver::modex, 0},
    {360, 480, pcxdriver::modex, 0}, {640, 480, pcxdriver::vesa1, 0}, {800, 600, pcxdriver::vesa1, 0},
    {1024, 768, pcxdriver::vesa1, 0},
};

pcxplacement placepicture(int width, int height, int unsafevidmodes) {
    constexpr int last = 15;
    if (width > pcxmodes[last].width || height > pcxmodes[last].height) return {-1, 0, 0};
    int entry = 0;
    // A 256 by 250 picture with unsafevidmodes 0 passes over 256 by 256 and gets 320 by 400, at
    // left 32 and top 75.
    while (entry < last && (width > pcxmodes[entry].width || height > pcxmodes[entry].height ||
                            (pcxmodes[entry].unsafe && unsafevidmodes == 0)))
        ++entry;
    return {entry, (pcxmodes[entry].width - width) / 2, (pcxmodes[entry].height - height) / 2};
}
