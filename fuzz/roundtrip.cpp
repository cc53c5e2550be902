// Whatever bytes load, saving the database and loading the saved file gives
// the same database, and saving that again gives the same bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "../tests/support/dbsnapshot.h"
#include "db/gamedb.h"
#include "db/inifile.h"
#include "fuzzsupport.h"

namespace {

// The saves go to kiralo.ini in a folder of the fuzzer's own, removed at
// the end; the fuzzer itself stays in its folder, where its corpus paths
// lead.
const std::filesystem::path& ownfolder() {
    static const std::filesystem::path* folder = [] {
        auto* f = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("kiralo-fuzz-roundtrip-" + std::to_string(std::random_device()())));
        std::filesystem::create_directories(*f);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ownfolder(), ignored);
        });
        return f;
    }();
    return *folder;
}

std::string savedbytes() {
    const std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(ownfolder());
    fuzzsupport::require(static_cast<bool>(writeini()));
    std::ifstream in("kiralo.ini", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::current_path(back);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetgamedb();
    if (readini(fuzzsupport::bytes(data, size)) != readoutcome::read) return 0;
    const dbsnapshot::database first = dbsnapshot::take();
    const std::string saved = savedbytes();
    resetgamedb();
    fuzzsupport::require(readini(saved) == readoutcome::read);
    fuzzsupport::require(dbsnapshot::take() == first);
    fuzzsupport::require(savedbytes() == saved);
    return 0;
}
