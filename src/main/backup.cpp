// The copy of kiralo.ini kept at every start. The new copy takes the place
// of the old one only once it is complete, so a failure part-way (a full
// disk) never costs the earlier backup.
#include <cstdio>
#include <string>

#include "main/startup.h"
#include "platform/files.h"

void backupini(const char* source, const char* destination) {
    std::FILE* in = platform::openfile(source, "rb");
    if (!in) return;
    std::string bytes;
    char block[16384];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, n);
    bool readfailed = std::ferror(in) != 0;
    std::fclose(in);
    if (!readfailed) platform::replacefile(destination, bytes);
}
