// The emulator command line, the archiver commands, the run of a game and
// the upkeep of a game's stored files.
#pragma once
#include <string>
#include <vector>

// The emulator argument table, overwritten by each build.
struct commandargs {
    std::vector<std::string> args;
};
extern commandargs cmdargs;

// Fills cmdargs for game i; program receives the game's exe. Returns the count.
int buildcmdline(std::string& program, int i);
// Appends the words of text from position n on; returns the new count.
int splitextra(const char* text, int n);
void showcmdline(int i);

// The archiver command set selected last.
struct archivecommands {
    std::string packtool, unpacktool, extractcmd, movecmd, deletecmd, archiveext;
};
extern archivecommands archivecmds;

void setarchivecmds(unsigned char kind);
unsigned char storekind(const char* prefix);
std::string toolprefix(const std::string& tool);
void unpacksettings(const char* dir, const char* game);
void repacksettings(const char* dir, const char* oldname, const char* newname);
bool fileexists(const std::string& path);
int deletefiles(const char* pattern);

void rungame(int i);
std::vector<std::string> listsubdirs();
[[noreturn]] void abnormalexit(bool changeup);

void clearsettings(int i);
void clearfiles(const char* game, int mode);
bool renamesettings(const char* oldname, const char* newname, int n);

// The emulator program for an exe text: a file in the main folder named exe
// or exe + ".exe" in any letter case that can be run, else the lower-case
// name, then the name as written, on the PATH. Empty when there is none.
std::string findemulator(const char* exe);
