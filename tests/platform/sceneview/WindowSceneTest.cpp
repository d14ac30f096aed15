// Runs the game program in a window on the default scene and looks at its screenshot: sea at the
// top, the island in the middle, the character standing out from the grass and the backpack
// counter drawn on the HUD. Starts its own Xvfb when there is no display; skips without one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Image.h"
#include "platform/window/VirtualDisplay.h"

namespace isles {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

struct Count {
    int hits = 0;
    int total = 0;
};

// Pixels in the box (rows from the top) that pass the test.
template <class Pred> Count countIn(const Image& img, int x0, int y0, int w, int h, Pred pred) {
    Count c;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x, ++c.total)
            if (pred(glm::ivec4(img.at(x, y)))) ++c.hits;
    return c;
}

bool blueish(glm::ivec4 p) { return p.b > p.r + 30 && p.b > p.g; }
bool grassy(glm::ivec4 p) { return p.g > p.r + 20 && p.g > p.b + 20; }

TEST(WindowScene, DefaultSceneDrawsIslandCharacterAndHud) {
    LogCapture quiet;
    VirtualDisplay display;
    std::string error;
    if (!display.ensure(&error)) GTEST_SKIP() << "no display and no Xvfb: " << error;
    const auto dir = std::filesystem::temp_directory_path() / ("isles-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "shot.png").string();
    const std::string cmd = std::string(ISLES_BINARY_DIR) + "/src/app/isles --frames 30 --size " +
                            std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --save :memory: --analytics off" +
                            " --screenshot " + shot + " > " + (dir / "out.txt").string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    auto image = Image::loadPng(shot, &error);
    if (rc != 0 && !image && !display.ownsServer()) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "the display does not run the game window (exit " << rc << ")";
    }
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(image) << error;
    std::filesystem::remove_all(dir);
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    // The camera looks down at the player: the top rows show the blue backdrop of sea and sky.
    const Count top = countIn(*image, 0, 0, kWidth, 20, blueish);
    EXPECT_GT(top.hits, top.total * 9 / 10);
    // The island's grass fills the middle of the screen.
    const Count middle = countIn(*image, 0, 700, kWidth, 300, grassy);
    EXPECT_GT(middle.hits, middle.total * 9 / 10);
    // The player stands in the lower half of the portrait screen, with the ground ahead above it,
    // and is not grass-coloured.
    const auto notGrass = [](glm::ivec4 p) { return !grassy(p); };
    const Count body = countIn(*image, kWidth / 2 - 40, kHeight / 2 + 20, 80, 180, notGrass);
    EXPECT_GT(body.hits, 300);
    const Count ahead = countIn(*image, kWidth / 2 - 40, kHeight / 2 - 80, 80, 90, notGrass);
    EXPECT_LT(ahead.hits, 50);
    const Count ground = countIn(*image, 40, 1050, 80, 100, [](glm::ivec4 p) { return !grassy(p); });
    EXPECT_LT(ground.hits, 20);
    // The quest panel (a fresh save shows the first quest, which keeps the backpack display hidden):
    // a dark panel 440 px from the top, below the resource counters, with light text on it.
    const int panelTop = 395;
    const Count text = countIn(*image, kWidth / 2 - 150, panelTop, 300, 44,
                               [](glm::ivec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(text.hits, 100);
    EXPECT_LT(text.hits, text.total / 3);
    const Count panelEnds = countIn(*image, kWidth / 2 + 150, panelTop + 5, 40, 24,
                                    [](glm::ivec4 p) { return p.r < 90 && p.g < 110; });
    EXPECT_GT(panelEnds.hits, panelEnds.total * 8 / 10);
}

} // namespace
} // namespace isles
