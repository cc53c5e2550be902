// Reading the emulator's documentation line by line.
#pragma once
#include <cstdio>
#include <string>

// The next line of the file, as readtextline gives it; a last line that
// the file ends without a line feed counts as a line too. False when no
// line is left.
bool readdocline(std::FILE* file, std::string& line);
// The next line whole, however much longer than 80 characters (up to a
// bound against files without line ends); false as readdocline.
bool readwholeline(std::FILE* file, std::string& line);
