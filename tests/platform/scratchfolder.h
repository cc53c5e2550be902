// A fresh temporary folder that a test works in: made the current folder
// on construction, left and removed with everything in it afterwards.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <stdlib.h>

class scratchfolder {
public:
    scratchfolder() : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiralo-platform-XXXXXX").string();
        // mkdtemp overwrites the six X in pattern itself, so folder can only be taken from the
        // string afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        std::filesystem::current_path(folder);
    }
    ~scratchfolder() {
        std::error_code ignored;
        // Step out first, so that the folder being removed is no longer the current one.
        std::filesystem::current_path(previous, ignored);
        // A test may have taken rights away from its files or folders. Each entry gets the owner's
        // rights back before the loop steps into it, so that remove_all can empty folders that
        // were closed.
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ignored))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    scratchfolder(const scratchfolder&) = delete;
    scratchfolder& operator=(const scratchfolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// Replaces what the file held; a relative name lands in the current folder.
inline void putfile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing file and an empty one both come back as an empty string.
inline std::string getfile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
