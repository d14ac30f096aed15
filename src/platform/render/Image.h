#pragma once
// RGBA8 pixels, rows from the top. Loads and saves PNG files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace isles {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 c);

    // Null with the reason in error when the file is missing or not an image.
    static std::optional<Image> loadPng(const std::string& path, std::string* error = nullptr);
    bool savePng(const std::string& path, std::string* error = nullptr) const;
};

} // namespace isles
