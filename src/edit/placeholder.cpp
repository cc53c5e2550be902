// Placeholders until the dialogs land; each goes when its real one arrives.
#include "edit/edit.h"

std::uint8_t editfield(std::uint8_t, std::uint8_t, std::uint8_t, char*, int) { return 27; }
int addgame() { return 3000; }
int editgame(int) { return 3000; }
int deletegame(int) { return 0; }
bool askyesno() { return false; }
int savedefaults(int) { return 0; }
int globalset(int) { return 0; }
void editfeoptions() {}
void editmameoptions() {}
