// Placeholders until the viewers land; each goes when its real one arrives.
#include "view/view.h"

std::string infolines[24];
const pcxmode pcxmodes[16] = {};
void showgameinfo(int) {}
bool readtextline(std::FILE*, std::string&) { return false; }
int findtext(const std::string&, const std::string&) { return -1; }
void findtableentry(std::FILE*, const char*, std::string&) {}
void findinstructions(std::FILE*, const char*, std::string*, int) {}
void showpicture(int) {}
int showpcx(const std::string&, int) { return 0; }
