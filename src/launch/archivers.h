// The three archivers' command sets, the one selected last, and the word
// lists of the commands built from it. Nothing here runs a program.
#pragma once
#include <string>
#include <vector>

// The archiver command set selected last. The command texts and the
// extension end in one blank, as the command lines are put together.
struct archivecommands {
    std::string packtool, unpacktool, extractcmd, movecmd, deletecmd, archiveext;
};
extern archivecommands archivecmds;

void setarchivecmds(unsigned char kind);
// The archiver of a Compress code: 'y', 'r' or 'a'; 'n' (the emulator reads
// the archives itself) for None and for every code without a set.
inline unsigned char archivekind(unsigned char compress) {
    return compress == 'y' || compress == 'r' || compress == 'a' ? compress : 'n';
}
// "..\" when the tool (packtool or unpacktool) lies in the folder above
// the current one, else empty.
std::string toolprefix(const std::string& tool);

// The extension of the selected set without its trailing blank (".zip").
std::string archiveextension();

// Archiver commands are lists of words in the DOS form of the command
// lines ("..\pkunzip" "-o" "..\roms\pacman.zip"): the words of the command
// text, then each operand as one word, whatever it holds.
using commandwords = std::vector<std::string>;

// Unpacks a whole archive into the current folder: the ROM and sample
// archives of a run. archive is a DOS path ("..\roms\pacman.zip").
commandwords unpackarchivewords(const std::string& archive);
// Unpacks the members pattern from an archive into a folder: the stores
// of a run and of a rename, and screenshots. withprefix puts the tool
// prefix in front (the rename leaves it off).
commandwords unpackmemberswords(const std::string& archive, const std::string& folder,
                                const std::string& pattern, bool withprefix);
// Moves files (a DOS path, wild cards allowed) into an archive.
commandwords movewords(const std::string& archive, const std::string& files, bool withprefix);
// Deletes members from an archive.
commandwords deletewords(const std::string& archive, const std::vector<std::string>& members,
                         bool withprefix);
