// Placeholders until start-up lands; each goes when its real one arrives.
#include "main/startup.h"
#include "platform/terminal.h"

const char* const closinglines = "";
void kiralomain() { platform::exitprocess(0); }
void backupini(const char*, const char*) {}
