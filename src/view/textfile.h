// Reading the emulator's documentation line by line.
#pragma once
#include <cstdio>
#include <string>

// The next line of the file, as readtextline gives it; a last line that
// the file ends without a line feed counts as a line too. False when no
// line is left.
bool readdocline(std::FILE* file, std::string& line);
