// Answers romexists for many ROM set names from one listing of each folder
// searched (roms, the alternative ROM folder, the current folder), instead
// of searching the disk once per name. The answers are those of romexists.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class romfinder {
public:
    explicit romfinder(const char* altromdir);
    bool present(const char* name) const;

private:
    // A folder's entries in lower case, sorted: whole names, or only
    // their bases (the name before its last dot, as the DOS pattern
    // NAME.* matches it).
    struct listing {
        std::vector<std::string> keys;
        void fill(std::string_view folder, bool withhidden, bool bases);
        bool contains(std::string_view lowerkey) const;
    };
    std::string altromdir;
    listing roms, alternative, here;
};

// Sets slot 16 of one game as checkgame does, answered from the finder's
// listings (for callers that check many games).
void checkgamewith(int index, const romfinder& finder);
