// A private virtual X display (Xvfb) for tests of the picture window, and
// the picture of one of its windows as xwd captures it.
//
//     xserver x;
//     if (!x.running()) GTEST_SKIP() << "no Xvfb";
//     auto shot = capturewindow(x.display(), "KIRALO");
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class xserver {
public:
    // Starts Xvfb on a free display number, its screen of that many bits a
    // pixel (24 or 16), and waits for it.
    explicit xserver(int depth = 24);
    ~xserver();  // ends it
    xserver(const xserver&) = delete;
    xserver& operator=(const xserver&) = delete;

    bool running() const { return up; }
    const std::string& display() const { return name; }  // ":123"

private:
    bool up = false;
    std::string name;
    std::filesystem::path pidfile;
};

// Is Xvfb installed?
bool haveXvfb();

struct windowimage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row (fewer bits widened to 8)
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The contents of the window with that title, or nothing when there is
// no such window (yet).
std::optional<windowimage> capturewindow(const std::string& display, const std::string& title);
// The window's contents once they are as wanted, taken again and again for
// up to 30 seconds (a large picture under a full parallel run may take
// more than five); else the last taken, nothing when there was no window.
std::optional<windowimage> waitforshot(const std::string& display, const std::string& title,
                                       const std::function<bool(const windowimage&)>& wanted);
// Does a window with that title stand on the display (mapped)?
bool windowshown(const std::string& display, const std::string& title);
