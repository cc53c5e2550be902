// Placeholders until the database lands; each goes when its real one arrives.
#include <cstring>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "platform/terminal.h"

gamedatabase gamedb;
const gameoptions builtindefaults = {};
void resetgamedb() {}
void setfield(char* field, std::size_t width, std::string_view text) {
    // Leaves room for the NUL: a width of 17 takes at most 16 characters. The width must be at
    // least 1, since 0 - 1 wraps to a huge size.
    std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}
void sortgames() {}
void checkgame(int) {}
bool romexists(const char*, const char*) { return false; }
int randomgame() { return 0; }
void readini(std::FILE*) {}
bool readfield(unsigned char, char*, std::FILE*) { return false; }
// Declared [[noreturn]], so it must end the process.
void readerror(std::FILE*) { platform::exitprocess(2); }
bool writeini() { return false; }
bool saveini() { return false; }
void convertini() { platform::exitprocess(1); }
void readoldini(std::FILE*) {}
