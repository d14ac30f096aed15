#pragma once
#include <cstdint>
#include <string>

namespace icons {

// Writes 8-bit RGBA rows, top row first. False when the file cannot be written.
bool writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba);

} // namespace icons
