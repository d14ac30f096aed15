/*
 * Holds the stb_image_write implementation and turns its integer result into a bool.
 */
#include "PngWrite.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace icons {

bool writeRgbaPng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    // Rows are tightly packed, so a width of 128 gives a stride of 512 bytes.
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

} // namespace icons
