// Answers romexists for many ROM set names from one listing of each folder
// searched (roms, the alternative ROM folder, the current folder), instead
// of searching the disk once per name. The answers are those of romexists.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class romfinder {
public:
    explicit romfinder(const char* altromdir);
    bool present(const char* name) const;

private:
    // Lower-case names of a folder's entries, sorted, with the real names.
    struct listing {
        std::vector<std::pair<std::string, std::string>> entries;
        void fill(std::string_view folder, bool withhidden);
        bool matches(std::string_view name) const;
        bool contains(std::string_view lowername) const;
    };
    std::string altromdir;
    listing roms, alternative, here;
};

// Sets slot 16 of one game as checkgame does, answered from the finder's
// listings (for callers that check many games).
void checkgamewith(int index, const romfinder& finder);
