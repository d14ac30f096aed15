// The start of the game in a window at three phone sizes, looked at for features rather than against
// pictures: the HUD takes the same share of the screen's width at every size, the quest text stays
// inside its panel, and the player stands in the lower half of the portrait screen. Runs under its
// own xvfb-run; skips when there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Run.h"
#include "platform/render/Image.h"

using namespace e2e;

namespace {

struct Size {
    int width, height;
};

bool dark(glm::u8vec4 p) { return p.r < 70 && p.g < 80 && p.b < 95; }
bool white(glm::u8vec4 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool shirt(glm::u8vec4 p) { return p.r > 170 && p.g > 80 && p.g < 175 && p.b < 120 && p.r - p.g > 60; }

// The leftmost and rightmost dark pixel of row y, or (-1, -1).
std::pair<int, int> darkRun(const isles::Image& img, int y) {
    int left = -1, right = -1;
    for (int x = 0; x < img.width; ++x) {
        if (!dark(img.at(x, y))) continue;
        if (left < 0) left = x;
        right = x;
    }
    return {left, right};
}

std::optional<isles::Image> shoot(const TempDir& dir, Size s, std::string* output) {
    const std::string shot = dir.file("start-" + std::to_string(s.width) + ".png");
    const RunResult r = runGame({"--size", std::to_string(s.width) + "x" + std::to_string(s.height), "--frames", "30",
                                 "--frame-time", "0.016666667", "--seed", "1", "--save", ":memory:", "--analytics",
                                 "off", "--screenshot", shot},
                                "xvfb-run -a -s '-screen 0 1080x2400x24'");
    *output = r.output;
    if (r.exitCode != 0) return std::nullopt;
    return isles::Image::loadPng(shot);
}

TEST(ScreenshotFeatures, TheStartLooksAlikeOnEveryPhoneSize) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    TempDir dir;
    const std::vector<Size> sizes = {{390, 844}, {540, 1170}, {1080, 2340}};
    std::vector<float> shares;
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        std::string output;
        const auto img = shoot(dir, s, &output);
        ASSERT_TRUE(img) << output;
        ASSERT_EQ(img->width, s.width);
        ASSERT_EQ(img->height, s.height);
        // The HUD is laid out on a 540-wide canvas: the quest panel's middle row is 440 units down.
        const float unit = float(s.width) / 540.0f;
        const int middle = int(440 * unit);
        const auto [left, right] = darkRun(*img, middle);
        ASSERT_GE(left, 0) << "no panel on row " << middle;
        shares.push_back(float(right - left + 1) / float(s.width));
        // The text is inside the panel: white pixels on the panel's rows lie between its ends, and
        // the rows just above and below the panel carry none.
        int inside = 0, outside = 0;
        for (int y = int(385 * unit); y < int(495 * unit); ++y) {
            for (int x = 0; x < s.width; ++x) {
                if (!white(img->at(x, y))) continue;
                (x > left && x < right ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 50);
        // Beside the panel lies the island, where a white flower or the surf may show: text spilling
        // out of the panel would leave far more.
        EXPECT_LT(outside, inside / 20);
        for (int y : {int(370 * unit), int(508 * unit)}) {
            for (int x = left; x <= right; ++x) EXPECT_FALSE(white(img->at(x, y))) << "text at " << x << "," << y;
        }
        // The player's shirt: in the middle column, below the screen's middle.
        long sumY = 0, count = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = s.width / 4; x < s.width * 3 / 4; ++x) {
                if (shirt(img->at(x, y))) {
                    sumY += y;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 20);
        EXPECT_GT(sumY / count, s.height / 2);
        EXPECT_LT(sumY / count, s.height * 4 / 5);
    }
    for (float share : shares) EXPECT_NEAR(share, shares[1], 0.01f);
}

} // namespace
