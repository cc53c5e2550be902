// DOS-style file services on POSIX. Every path given here is a DOS path:
// backslashes or slashes, relative to the current folder or absolute; each
// existing component is found without regard to letter case, a new one is
// made with the letters given.
#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The native path for a DOS path: every backslash a '/', each component
// that exists matched case-insensitively (an existing ROMS/PACMAN.ZIP
// answers to roms\pacman.zip). Exact letters win over another case; of
// several others, the first in byte order. Only ASCII letters fold. "."
// and ".." stay, empty components go, a trailing separator stays ("hi\"
// gives "hi/", which names only a folder). A relative path stays relative.
std::string nativepath(std::string_view dospath);

// Opens a file like std::fopen ("rb", "wb", ...); nullptr on failure.
std::FILE* openfile(std::string_view dospath, const char* mode);
// The whole of an ordinary file; empty when it cannot be opened or a read
// fails part-way.
std::optional<std::string> readfile(std::string_view dospath);
// The rest of an open file from where it stands, in one read where its
// length says how much; a read error ends it early (std::ferror tells).
std::string readrest(std::FILE* file);
// Does the ordinary file hold exactly these bytes? Read in blocks, without
// holding it whole.
bool holdsbytes(std::string_view dospath, std::string_view bytes);

bool exists(std::string_view dospath);            // file or folder
bool isdirectory(std::string_view dospath);
bool isreadonly(std::string_view dospath);        // owner write bit clear
long filelength(std::string_view dospath);        // -1 when missing or no file
bool makedir(std::string_view dospath);
bool changedir(std::string_view dospath);
bool removedir(std::string_view dospath);
// As on DOS: an existing target is never replaced (a change of letter
// case only is allowed), and a read-only file is not removed.
bool renamefile(std::string_view from, std::string_view to);
bool removefile(std::string_view dospath);
std::string currentdir();                         // native, absolute

// What stands in the way of writing a file.
enum class writeproblem {
    none,
    readonlyfile,    // read-only (the owner's write bit), or not this user's to write
    readonlyfolder,  // the folder may not be written to
    notafile,        // the name is taken by a folder or another kind of entry
    danglinglink,    // a symbolic link to nothing
    inuse,           // another program holds the folder: nothing may be written
    failed,          // anything else: a full disk, a failed write
};

struct writeresult {
    writeproblem problem = writeproblem::none;
    explicit operator bool() const { return problem == writeproblem::none; }
};

// Replaces the file's contents safely, with one flush to the disk: writes
// a second file in the same folder, flushes it, gives it the old file's
// permission bits (and owner, where allowed) and renames it over the file.
// A file with several hard links, or whose owner a new file could not
// keep, stays the same file: the new contents are written to "<name>.new"
// and flushed, then copied over the file in place and flushed, and the
// .new file removed (a crash during the copy leaves it complete). On
// failure the old file is untouched and the second file removed (but for a
// copy in place that failed part-way, which leaves the .new file). A
// read-only file, and one this user may not write, is refused. A symbolic
// link is followed and stays, or (links::replace, for the files the
// program writes of its own accord) is itself replaced by the new file.
// The ending signals wait until the replacement is done or undone.
enum class links { follow, replace };
writeresult replacefile(std::string_view dospath, std::string_view contents, links atlink = links::follow);

// Why a new file of that name could not be made: a link to nothing, the
// name taken (readonlyfile for an existing file, notafile for anything
// else), the folder not writable, or failed.
writeproblem whynotcreated(std::string_view dospath);

// A directory entry with its DOS attributes.
struct direntry {
    std::string name;
    bool directory = false;
    bool readonly = false;   // owner write bit clear
    bool hidden = false;     // the name starts with '.'
};

// Does the DOS wild-card pattern match the name, without regard to case?
// "*.*" matches every name, "pacman.*" matches "pacman" and "pacman.zip"
// but not "pacmanx.zip", '?' is one character. The extension is what
// follows the last dot ("a.b.zip": base "a.b"); a pattern without a dot
// matches only names without one, except "*", which matches every name.
bool dosmatch(std::string_view pattern, std::string_view name);

// The entries of a folder that match the pattern in the last component of
// the DOS path ("roms\pacman.*"); "." and ".." never; hidden entries only
// when asked for. Sorted by name, byte by byte.
std::vector<direntry> findfiles(std::string_view dospattern, bool withhidden = false);

// Every entry of a folder, read once (for answering many lookups).
std::vector<direntry> listfolder(std::string_view dosfolder, bool withhidden = false);
// The names alone, in the listing's order, of the entries listfolder
// gives: without their attributes, most need no look at the file itself.
std::vector<std::string> listnames(std::string_view dosfolder, bool withhidden = false);
// The same names handed over one at a time as the listing reads them,
// each valid only during its call: nothing is kept but what take keeps.
void eachname(std::string_view dosfolder, bool withhidden, const std::function<void(std::string_view)>& take);

}  // namespace platform
