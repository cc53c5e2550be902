// Answers romexists for many ROM set names from one listing of each folder
// searched (roms, the alternative ROM folder, the current folder), instead
// of searching the disk once per name. The answers are those of romexists.
#pragma once
#include <cstdint>
#include <memory>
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

    // Begins the listing of roms in the background, for the check that
    // follows reading kiralo.ini at start-up: the system lists the folder
    // while the file is read. Only that check takes it (readini); it is
    // then given up, so any later check lists the folder as it is then.
    static void listromsahead();
    static void forgetromsahead();

private:
    std::string altromdir;
    folderkeys roms, alternative, here;
};

// Sets slot 16 of one game as checkgame does, answered from the finder's
// listings (for callers that check many games).
void checkgamewith(int index, const romfinder& finder);

// The check that follows reading kiralo.ini, made in parts: each part sets
// slot 16 of its games as checkgame(-1) would (nothing with rescanning ON),
// all parts answered from the same listings. The start-up checks the games
// of its first screen before showing it and the rest once it is sent. The
// listing of roms begun ahead is given up at the end.
class checkinparts {
public:
    checkinparts() = default;
    ~checkinparts();
    checkinparts(const checkinparts&) = delete;
    checkinparts& operator=(const checkinparts&) = delete;
    // Games from first to last-1 (kept within the games there are).
    void check(int first, int last);

private:
    std::unique_ptr<romfinder> finder;
};
