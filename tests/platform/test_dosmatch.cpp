// DOS wild cards, without regard to letter case.
#include <gtest/gtest.h>

#include "platform/system/files.h"

namespace {

// One question to dosmatch and the answer expected.
struct matchcase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(dosmatch, table) {
    // The rows show that the extension starts at the last dot: "pacman.*" refuses
    // "pacman.old.zip", while "pacman.old.*" takes it. A name without a dot has an empty
    // extension, so "*.*" and "pacman." both match "pacman". A star may stand for nothing, as in
    // "pac*.zip" for "pac.zip", but a question mark needs exactly one character: "kiralo.un?"
    // refuses both "kiralo.un" and "kiralo.unzz".
    const matchcase table[] = {
        {"*.*", "pacman.zip", true},
        {"*.*", "pacman", true},
        {"*.*", "a.b.zip", true},
        {"*.*", ".profile", true},
        {"*", "pacman.zip", true},
        {"pacman.*", "pacman", true},
        {"pacman.*", "pacman.zip", true},
        {"pacman.*", "PACMAN.ZIP", true},
        {"PacMan.*", "pacman.rar", true},
        {"pacman.*", "pacmanx.zip", false},
        {"pacman.*", "pacma.zip", false},
        {"pacman.*", "pacman.old.zip", false},
        {"pacman.old.*", "pacman.old.zip", true},
        {"*.kir", "mamelist.kir", true},
        {"*.kir", "mamelist.KIR", true},
        {"*.kir", "mamelist.kirx", false},
        {"*.kir", "kir", false},
        {"*.zip", "a.b.zip", true},
        {"kiralo.un?", "kiralo.unz", true},
        {"kiralo.un?", "kiralo.un", false},
        {"kiralo.un?", "kiralo.unzz", false},
        {"p?cman.zip", "pacman.zip", true},
        {"p?cman.zip", "pcman.zip", false},
        {"pac*.zip", "pacman.zip", true},
        {"pac*.zip", "pac.zip", true},
        {"*man.zip", "pacman.zip", true},
        {"*man.zip", "pacmen.zip", false},
        {"kiralo.ini", "KIRALO.INI", true},
        {"kiralo.ini", "kiralo.ini.bak", false},
        {"kiralo.ini", "kiralo.in", false},
        {"pacman", "pacman", true},
        {"pacman", "pacman.zip", false},
        {"pacman.", "pacman", true},
        {"pacman.", "pacman.zip", false},
        {"", "pacman", false},
        {"\xe9t\xe9.*", "\xe9t\xe9.zip", true},
        {"\xc9T\xc9.*", "\xe9t\xe9.zip", false},  // only ASCII letters fold
    };
    // EXPECT goes on after a failure, so one run lists all the rows that are wrong, each with its
    // pattern and name.
    for (const matchcase& c : table)
        EXPECT_EQ(platform::dosmatch(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

}  // namespace
