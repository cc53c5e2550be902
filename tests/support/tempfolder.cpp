/*
 * Gives a test a folder of its own to work in, and helpers that write, read and wait for files.
 * The current folder belongs to the whole process, so objects that overlap must end in the reverse
 * order of their making. The waiting helpers poll and count only the time they sleep.
 */
#include "support/tempfolder.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

tempfolder::tempfolder() : previous(fs::current_path()) {
    std::random_device seed;
    std::mt19937_64 draw(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("kiralo-test-" + std::to_string(draw() % 100000000000ULL));
        // False means that the name is already taken; another is then drawn, so the folder of
        // another test is not adopted.
        if (fs::create_directory(candidate)) {
            folder = candidate;
            fs::current_path(folder);
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

tempfolder::~tempfolder() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    // Read-only files and folders a test left behind must not stop the
    // removal.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    // The walk enters a folder only on the step after listing it, so a locked folder gets its
    // rights back here before its contents are read.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder, ignored);
}

void writebytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readbytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writescript(const std::filesystem::path& file, const std::string& body) {
    writebytes(file, "#!/bin/sh\n" + body + "\n");
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

bool waitforfile(const fs::path& file, int milliseconds) {
    for (int waited = 0;; waited += 20) {
        std::error_code error;
        // A failing file_size returns the largest value, which is above 0, so the error must be
        // tested too, as when the file vanishes after exists.
        if (fs::exists(file, error) && fs::file_size(file, error) > 0 && !error) return true;
        if (waited >= milliseconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string waitforbytes(const fs::path& file, std::string_view bytes, int milliseconds) {
    std::string held;
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        held = fs::exists(file) ? readbytes(file) : "";
        if (held == bytes) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return held;
}
