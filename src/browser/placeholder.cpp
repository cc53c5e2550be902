// Placeholders until the browser lands; each goes when its real one arrives.
#include "browser/browser.h"
#include "browser/help.h"
#include "browser/optioneditor.h"
#include "browser/optionpages.h"

int editoptions(int) { return 0; }
void editextra(int) {}
void showhelp() {}
