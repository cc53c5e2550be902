// A framed box that shows how far a long piece of work is: its title, a
// line of text (what is being done), a bar filled to a fraction with the
// percent beside it, a line of what was found, and a last line (the key
// that stops it).
#pragma once
#include <string_view>

#include "screen/screen.h"

struct progressbox {
    u8 column = 0;
    u8 row = 0;              // the top frame; the box is nine rows high
    int width = 0;           // frames included
    std::string_view title;
    std::string_view footer;
};

// Draws the whole box; the fraction is cut to 0..1. The detail (what was
// found so far) stands under the bar; none leaves that row blank.
void drawprogress(const progressbox& box, std::string_view line, double fraction, u8 attribute,
                  std::string_view detail = {});
