// Placeholders until the browser lands; each goes when its real one arrives.
#include "browser/browser.h"
#include "browser/help.h"
#include "browser/optioneditor.h"
#include "browser/optionpages.h"

std::uint8_t optionpage = 1;
void browse() {}
void drawmainscreen() {}
void drawlist(int) {}
std::uint8_t lineattribute(int) { return 0; }
std::uint8_t barattribute(int) { return 0; }
void jumptogame(int&, std::uint8_t&) {}
void selectgame(int&, std::uint8_t&, int) {}
void drawoptionpage(std::uint8_t) {}
void setoptionpage(std::uint8_t) {}
void showoptions(int) {}
int editoptions(int) { return 0; }
void editextra(int) {}
void showhelp() {}
