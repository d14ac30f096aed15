/*
 * Feeds browser-style touch, mouse, key and resize calls to a BrowserInputBackend, then drains the
 * resulting InputEvents and checks their order and contents. One pointer is shared by fingers and
 * mouse: whoever presses first owns it until released. Positions arrive in CSS pixels from the top
 * left and leave in canvas pixels from the bottom left.
 */
#include "platform/input/BrowserInputBackend.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

std::vector<InputEvent> drain(BrowserInputBackend& b) {
    std::vector<InputEvent> out;
    // The events here need no clock, so polling at time 0 returns what was queued.
    b.poll(0, out);
    return out;
}

// A 390x844 CSS-pixel phone screen at a device pixel ratio of 3.
constexpr glm::ivec2 kCanvas{1170, 2532};

TEST(BrowserInputBackend, TheFirstFingerWinsAndPositionsAreCanvasPixelsFromTheBottomLeft) {
    BrowserInputBackend input(kCanvas, 3.0f);
    input.touchStart(7, {100, 200});
    input.touchStart(8, {300, 300});   // a second finger is ignored
    input.mouseDown(0, {10, 10});      // and so is the mouse meanwhile
    input.touchMove(8, {310, 310});
    input.touchMove(7, {110, 190});
    input.touchEnd(8, {310, 310});
    input.touchEnd(7, {120, 180});
    const auto events = drain(input);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, InputEventKind::Down);
    // CSS (100, 200) times the ratio 3 is (300, 600); y is then flipped against the last row, 2532
    // - 1, giving 1931.
    EXPECT_EQ(events[0].position, glm::vec2(300, 2531 - 600));
    EXPECT_EQ(events[1].kind, InputEventKind::Move);
    EXPECT_EQ(events[1].position, glm::vec2(330, 2531 - 570));
    EXPECT_EQ(events[2].kind, InputEventKind::Move);
    // Lifting at (120, 180) differs from the last move, so the end of the touch gives a Move and
    // then the Up.
    EXPECT_EQ(events[2].position, glm::vec2(360, 2531 - 540));
    EXPECT_EQ(events[3].kind, InputEventKind::Up);
    EXPECT_FALSE(input.held());

    input.touchStart(8, {5, 5});  // once the first finger is up, the next one takes the pointer
    EXPECT_TRUE(input.held());
}

TEST(BrowserInputBackend, TheLeftMouseButtonIsThePointerWhenNoFingerHoldsIt) {
    BrowserInputBackend input({540, 1170}, 1.0f);
    input.mouseDown(2, {1, 1});  // right button
    input.mouseMove({20, 30});   // hovering moves the pointer
    input.mouseDown(0, {20, 30});
    input.touchStart(1, {50, 50});
    input.mouseUp(0, {25, 35});
    const auto events = drain(input);
    // The right button and the finger add nothing, because the mouse already holds the pointer.
    // That leaves the hover move, the press, one event between, and the release.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, InputEventKind::Move);
    EXPECT_EQ(events[1].kind, InputEventKind::Down);
    EXPECT_EQ(events[1].position, glm::vec2(20, 1139));
    EXPECT_EQ(events[3].kind, InputEventKind::Up);
}

TEST(BrowserInputBackend, RotationAndRatioChangesAreResizesThatLaterPositionsFollow) {
    BrowserInputBackend input(kCanvas, 3.0f);
    input.resize(kCanvas, 3.0f);  // unchanged: nothing to report
    input.resize({2532, 1170}, 3.0f);
    input.touchStart(1, {10, 10});
    const auto events = drain(input);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEventKind::Resize);
    EXPECT_EQ(events[0].size, glm::ivec2(2532, 1170));
    // The flip uses the new height: 10 * 3 = 30 from the top of 1170 rows is 1169 - 30 = 1139.
    EXPECT_EQ(events[1].position, glm::vec2(30, 1169 - 30));
}

TEST(BrowserInputBackend, KeysAreNamedAsOnTheDesktopAndRepeatsAreDropped) {
    const std::pair<const char*, const char*> names[] = {
        {"r", "r"}, {"R", "r"}, {"1", "1"}, {" ", "space"}, {"Enter", "return"}, {"Escape", "escape"},
        {"ArrowUp", "up"}, {"Shift", ""}, {"F1", ""}, {"", ""},
    };
    // An empty name marks a key that is not reported, which is why Shift yields no event below.
    for (const auto& [browser, name] : names) EXPECT_EQ(BrowserInputBackend::keyName(browser), name) << browser;
    BrowserInputBackend input(kCanvas, 3.0f);
    input.key("r", false);
    input.key("r", true);
    input.key("Shift", false);
    const auto events = drain(input);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, "r");
}

} // namespace
} // namespace isles
