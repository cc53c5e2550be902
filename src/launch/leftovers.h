// What a run that was killed (SIGKILL, a power cut) left behind, found and
// put right by the next run: its folders removed, its scores kept.
#pragma once
#include <string>

// Removes the folders of today's runs (runfolderprefix) in the main folder
// that no live run holds locked.
void removeleftruns();

// Is the folder a classic working folder that a killed run left: one
// holding the archivers' scratch file, that no live run holds locked?
bool leftworkfolder(const std::string& workdir);

// Around the unpacking of a store's entries into its folder: the loose
// file of that name (hi\pacman.hi), which a run that could not pack it
// left, is set aside, and afterwards the newer of it and the unpacked
// entry stays under the name. An aside file left by a killed run counts
// as the loose one.
void setlooseaside(const std::string& folder, const std::string& name);
void putlooseback(const std::string& folder, const std::string& name);
