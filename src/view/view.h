// The game information viewer and the screenshot viewer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

void showgameinfo(int index);
// Reads a line (at most 80 characters) into line; false at the end of the file.
bool readtextline(std::FILE* file, std::string& line);
int findtext(const std::string& text, const std::string& pattern);
void findtableentry(std::FILE* file, const char* name, std::string& line);
void findinstructions(std::FILE* file, const char* name, std::string* lines, int first);
extern std::string infolines[24];

struct pcxmode {
    std::int32_t width, height, driver;
    std::uint8_t unsafe;
};
extern const pcxmode pcxmodes[16];

void showpicture(int index);
int showpcx(const std::string& path, int unsafevidmodes);
