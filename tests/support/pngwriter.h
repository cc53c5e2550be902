// PNG pictures made in code for the viewer's tests: 8-bit red, green,
// blue, each row unfiltered.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The file of a width x height picture whose pixel (x, y) is colour(x, y)
// as 0xRRGGBB.
std::string pngfile(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);
// The same picture interlaced (Adam7): seven passes, each of every 8th,
// 4th or 2nd pixel.
std::string interlacedpngfile(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);
// A file whose header promises width x height but that holds no rows: for
// pictures too large to make.
std::string pngheaderonly(int width, int height);
