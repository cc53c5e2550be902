// A fresh folder under the system's temporary folder that a test works in:
// the constructor makes it the current folder, the destructor goes back and
// removes it with everything in it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class tempfolder {
public:
    tempfolder();
    ~tempfolder();
    tempfolder(const tempfolder&) = delete;
    tempfolder& operator=(const tempfolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// Whole-file helpers for the bytes a test writes and reads back.
void writebytes(const std::filesystem::path& file, std::string_view bytes);
std::string readbytes(const std::filesystem::path& file);
// A shell script of the body, which anyone may run (mode 0755).
void writescript(const std::filesystem::path& file, const std::string& body);
// Waits (up to the time) until the file exists and is not empty, as a
// program in the background writes it; false when it never came.
bool waitforfile(const std::filesystem::path& file, int milliseconds);
// Waits (up to the time) until the file holds exactly the bytes; what it
// holds at the end (empty when it is not there).
std::string waitforbytes(const std::filesystem::path& file, std::string_view bytes, int milliseconds);
