#include "support/xserver.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "support/processstate.h"
#include "support/tempfolder.h"
#include "support/waituntil.h"

namespace fs = std::filesystem;

namespace {

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// Only makes up a name and creates nothing. The generator is seeded once a process, so that tests
// running side by side get different names.
fs::path scratchfile(const std::string& stem) {
    static std::mt19937 random{std::random_device{}()};
    return fs::temp_directory_path() / (stem + std::to_string(random()));
}

std::uint32_t card32(const std::string& b, std::size_t at, bool bigendian) {
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the
    // higher bytes.
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return bigendian ? u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3) : u(3) << 24 | u(2) << 16 | u(1) << 8 | u(0);
}

std::uint32_t card16(const std::string& b, std::size_t at, bool bigendian) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return bigendian ? u(0) << 8 | u(1) : u(1) << 8 | u(0);
}

// 0x00FF00 gives 8. A zero mask gives 0; without that test the loop would never end.
int shiftof(std::uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
}

// A colour of fewer bits than 8 widened to 8, as a display shows it.
std::uint32_t widened(std::uint32_t value, std::uint32_t mask) {
    int bits = 0;
    for (std::uint32_t m = mask >> shiftof(mask); m & 1; m >>= 1) ++bits;
    if (bits >= 8) return value >> (bits - 8) & 0xFF;
    return bits == 0 ? 0 : value * 255 / ((1u << bits) - 1);
}

// An xwd file of a TrueColor window with 32 bits a pixel (what Xvfb gives
// at depth 24) or 16 (at depth 16).
std::optional<windowimage> parsexwd(const std::string& b) {
    if (b.size() < 100) return std::nullopt;
    auto field = [&](int n) { return card32(b, static_cast<std::size_t>(n) * 4, true); };
    std::uint32_t headersize = field(0), width = field(4), height = field(5), byteorder = field(7);
    std::uint32_t bitsperpixel = field(11), bytesperline = field(12), ncolours = field(19);
    std::uint32_t masks[3] = {field(14), field(15), field(16)};
    if (bitsperpixel != 32 && bitsperpixel != 16) return std::nullopt;
    std::size_t data = headersize + static_cast<std::size_t>(ncolours) * 12;
    if (b.size() < data + static_cast<std::size_t>(bytesperline) * height) return std::nullopt;
    std::size_t pixelbytes = bitsperpixel / 8;
    windowimage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            std::size_t at = data + static_cast<std::size_t>(y) * bytesperline + x * pixelbytes;
            std::uint32_t p = pixelbytes == 4 ? card32(b, at, byteorder == 1) : card16(b, at, byteorder == 1);
            std::uint32_t rgb = 0;
            for (std::uint32_t mask : masks) rgb = rgb << 8 | widened((p & mask) >> shiftof(mask), mask);
            image.pixels[static_cast<std::size_t>(y) * width + x] = rgb;
        }
    return image;
}

}  // namespace

bool haveXvfb() { return run("command -v Xvfb > /dev/null 2>&1"); }

xserver::xserver(int depth) {
    if (!haveXvfb()) return;
    // The server takes a display that no other holds and writes its number
    // once it accepts connections, so servers started at the same moment
    // by tests running side by side never share one. It never resets: by
    // default an X server starts itself again when its last client leaves
    // (the check below, a window capture), and a program connecting in
    // that moment has its connection refused.
    pidfile = scratchfile("kiralo-xvfb-");
    fs::path numberfile = scratchfile("kiralo-xvfb-display-");
    run("Xvfb -displayfd 3 -screen 0 1280x1024x" + std::to_string(depth) + " -nolisten tcp -noreset 3> '" +
        numberfile.string() +
        "' > /dev/null 2>&1 & echo $! > '" + pidfile.string() + "'");
    for (int wait = 0; wait < 200 && !up; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(numberfile);
        std::string number;
        if (!std::getline(in, number) || in.eof() || number.empty()) continue;  // not yet a whole line
        up = run("xwininfo -root -display :" + number + " > /dev/null 2>&1");
        if (up) name = ":" + number;
    }
    std::error_code ignored;
    fs::remove(numberfile, ignored);
    if (!up) run("kill $(cat '" + pidfile.string() + "') 2> /dev/null");
}

xserver::~xserver() {
    if (pidfile.empty()) return;
    // The display's number is free for the next server only once this one
    // has gone: until then a program of another test given the same number
    // could reach this server as it shuts down, or none.
    int pid = std::atoi(readbytes(pidfile).c_str());
    run("kill $(cat '" + pidfile.string() + "') 2> /dev/null");
    if (pid > 0)
        waituntil([pid] {
            char state = processstate(pid);
            return state == '?' || state == 'Z';
        }, 10000);
    std::error_code ignored;
    fs::remove(pidfile, ignored);
}

std::optional<windowimage> capturewindow(const std::string& display, const std::string& title) {
    fs::path shot = scratchfile("kiralo-xwd-");
    bool taken = run("xwd -silent -display " + display + " -name '" + title + "' -out '" + shot.string() +
                     "' > /dev/null 2>&1");
    std::optional<windowimage> image = taken ? parsexwd(readbytes(shot)) : std::nullopt;
    std::error_code ignored;
    fs::remove(shot, ignored);
    return image;
}

bool windowshown(const std::string& display, const std::string& title) {
    // The exit code is grep's, so a missing window and an unmapped one both give false.
    return run("xwininfo -display " + display + " -name '" + title + "' 2> /dev/null | grep -q IsViewable");
}

std::optional<windowimage> waitforshot(const std::string& display, const std::string& title,
                                       const std::function<bool(const windowimage&)>& wanted) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<windowimage> shot;
    while (std::chrono::steady_clock::now() < deadline) {
        shot = capturewindow(display, title);
        if (shot && wanted(*shot)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return shot;
}
