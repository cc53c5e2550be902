// Answers romexists for many ROM set names from one listing of each folder
// searched (roms, the alternative ROM folder, the current folder), instead
// of searching the disk once per name. The answers are those of romexists.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A folder's entries in lower case, for look-ups by exact key: whole
// names, or only their bases (the name before its last dot, as the DOS
// pattern NAME.* matches it). The keys lie one after another in one
// block, found through a table of open addressing.
class folderkeys {
public:
    void fill(std::string_view folder, bool withhidden, bool bases);
    bool contains(std::string_view lowerkey) const;
    std::size_t size() const { return keys.size(); }

private:
    struct key {
        std::uint32_t at, length, hash;
    };
    void add(std::string_view name, bool bases);
    void index();
    std::string_view text(const key& k) const { return std::string_view(bytes).substr(k.at, k.length); }
    std::string bytes;
    std::vector<key> keys;
    std::vector<std::uint32_t> slots;  // 0 empty, else 1 + a key's place
};

class romfinder {
public:
    explicit romfinder(const char* altromdir);
    bool present(const char* name) const;

private:
    std::string altromdir;
    folderkeys roms, alternative, here;
};

// Sets slot 16 of one game as checkgame does, answered from the finder's
// listings (for callers that check many games).
void checkgamewith(int index, const romfinder& finder);
