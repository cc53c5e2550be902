// Today's documentation of a game: its entry in history.xml or
// history.dat, followed by its entry in mameinfo.dat, found where the
// emulator's ui.ini says (historypath).
#pragma once
#include <string>
#include <vector>

// The folders of the historypath setting in the first ui.ini found in the
// folders of inipath (both lists separated by ';', "$HOME" and a leading
// "~" standing for the home folder); "history;dats;." when there is none.
std::vector<std::string> historyfolders(const std::string& inipath);

// Is any of history.xml, history.dat, mameinfo.dat in one of the folders?
bool havehistoryfiles(const std::vector<std::string>& folders);

// The screen lines of the first of the names that has an entry in the
// history files (history.xml before history.dat), then, after an empty
// line, those of the first that has one in mameinfo.dat. Empty when none
// has either.
std::vector<std::string> historylines(const std::vector<std::string>& folders,
                                      const std::vector<std::string>& names);

// Shows the lines a page of 24 rows at a time: any key turns to the next
// page and, on the last, returns; Escape returns at once.
void showdocpages(const std::vector<std::string>& lines);
