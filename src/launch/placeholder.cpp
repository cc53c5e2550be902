// Placeholders until the launcher lands; each goes when its real one arrives.
#include "launch/launch.h"
#include "platform/terminal.h"

// Holds the launcher's two shared objects and inert bodies for its functions: apart from
// abnormalexit, they touch no file and start no program.
commandargs cmdargs;
archivecommands archivecmds;
int buildcmdline(std::string&, int) { return 0; }
// Nothing is appended, so the count comes back unchanged: 3 stays 3.
int splitextra(const char*, int n) { return n; }
void showcmdline(int) {}
void setarchivecmds(unsigned char) {}
unsigned char storekind(const char*) { return 'n'; }
std::string toolprefix(const std::string&) { return ""; }
void unpacksettings(const char*, const char*) {}
void repacksettings(const char*, const char*, const char*) {}
bool fileexists(const std::string&) { return false; }
int deletefiles(const char*) { return 0; }
void rungame(int) {}
std::vector<std::string> listsubdirs() { return {}; }
// Declared [[noreturn]], so this body must end the process; returning would be undefined
// behaviour.
void abnormalexit(bool) { platform::exitprocess(1); }
void clearsettings(int) {}
void clearfiles(const char*, int) {}
bool renamesettings(const char*, const char*, int) { return true; }
std::string findemulator(const char*) { return ""; }
