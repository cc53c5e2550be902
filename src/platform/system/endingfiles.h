// Scratch files that a signal ending the program removes: the lists of a
// task in progress, which would otherwise stay behind.
#pragma once

namespace platform {

// Marks the file (a native path; the text must outlive the mark) for
// removal if a signal ends the program; a few at most.
void removeonending(const char* path);
// Clears every mark.
void forgetonending();
// Removes the marked files. Safe in a signal handler.
void removeendingfiles();

// Marks the files for its lifetime.
class endingfiles {
public:
    endingfiles() = default;
    ~endingfiles() { forgetonending(); }
    endingfiles(const endingfiles&) = delete;
    endingfiles& operator=(const endingfiles&) = delete;
    void add(const char* path) { removeonending(path); }
};

}  // namespace platform
