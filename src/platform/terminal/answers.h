// The terminal's answers to the questions about its graphics, picked out
// of the bytes it sends back among the keys typed meanwhile.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The questions, in the order the answers come back: the kitty graphics
// query, the cell size in pixels (CSI 16 t), then the device attributes,
// which every terminal answers, last.
constexpr std::string_view kittyquestion = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view cellsizequestion = "\x1b[16t";
constexpr std::string_view attributesquestion = "\x1b[c";

// A terminal's answers (its attributes, a graphics reply) run longer than
// any key, up to this many bytes; the key decoder swallows them whole.
constexpr std::size_t longestanswer = 4096;

struct terminalanswers {
    bool attributes = false;  // the device attributes came: nothing more will
    bool sixel = false;
    bool kitty = false;
    int cellwidth = 0;
    int cellheight = 0;
};

// Takes the whole answers out of the front of `pending` into `answers`;
// the bytes that are no answer are appended to `keys`. An answer not yet
// complete stays in `pending` for more bytes.
void takeanswers(std::string& pending, terminalanswers& answers, std::string& keys);

}  // namespace platform
