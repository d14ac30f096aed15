/*
 * Checks Image's PNG reading and writing through real files in the build directory, both the exact
 * round trip and the failures, which come back as false or an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/render/Image.h"

namespace isles {
namespace {

std::string tempPath(const std::string& name) { return std::string(ISLES_BINARY_DIR) + "/" + name; }

TEST(Image, PngRoundTripKeepsEveryPixelAndRowOrder) {
    Image img(3, 2, {0, 0, 0, 255});
    img.set(0, 0, {255, 0, 0, 255});   // top-left
    // Marks in opposite corners would betray rows or columns that swap, and the half alpha a
    // colour scaled by it.
    img.set(2, 1, {0, 0, 255, 128});   // bottom-right, half transparent
    const std::string path = tempPath("image_roundtrip.png");
    std::string error;
    ASSERT_TRUE(img.savePng(path, &error)) << error;
    const auto back = Image::loadPng(path, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(Image, UnreadableFilesAreReportedWithTheirPath) {
    const std::string broken = tempPath("image_broken.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadPng reads it.
    std::ofstream(broken) << "not a picture";
    std::string error;
    EXPECT_FALSE(Image::loadPng(broken, &error).has_value());
    EXPECT_NE(error.find(broken), std::string::npos);
    EXPECT_FALSE(Image::loadPng(tempPath("no_such_file.png"), &error).has_value());
    EXPECT_NE(error.find("no_such_file.png"), std::string::npos);
    EXPECT_FALSE(Image().savePng(tempPath("empty.png"), &error));
    EXPECT_FALSE(Image(2, 2).savePng("/no/such/dir/x.png", &error));
    EXPECT_NE(error.find("/no/such/dir/x.png"), std::string::npos);
}

} // namespace
} // namespace isles
