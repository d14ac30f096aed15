/*
 * Holds an image as one packed RGBA byte array and moves it to and from PNG files through the stb
 * libraries. Pixel access and both file paths rely on the same layout, four bytes a pixel with no
 * padding between rows.
 */
#include "platform/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace isles {

Image::Image(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

// The caller keeps x and y inside the image. In an image 10 wide, pixel (3, 2) starts at byte (2 *
// 10 + 3) * 4 = 92.
glm::u8vec4 Image::at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Image::set(int x, int y, glm::u8vec4 c) {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = c.a;
}

std::optional<Image> Image::loadPng(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand any source to RGBA, so channels only reports what the file
    // held.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = path + ": cannot read image (" + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return img;
}

bool Image::savePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = path + ": nothing to save, the image is empty";
        return false;
    }
    // The last argument is the row stride in bytes.
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        if (error) *error = path + ": cannot write PNG";
        return false;
    }
    return true;
}

} // namespace isles
