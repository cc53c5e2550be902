// Placeholders until auto-add lands; each goes when its real one arrives.
#include "autoadd/autoadd.h"

bool autoadd() { return false; }
void autoaddoptions(autoaddsettings&) {}
listentry readlistentry(std::FILE*) { return {"!done", ""}; }
std::string findbase(const std::string&, const std::string&) { return "!none"; }
yesnoquit askyesnoquit() { return yesnoquit::quit; }
