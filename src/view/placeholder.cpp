// Placeholders until the viewers land; each goes when its real one arrives.
#include "view/view.h"

const pcxmode pcxmodes[16] = {};
void showpicture(int) {}
int showpcx(const std::string&, int) { return 0; }
