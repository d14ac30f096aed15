#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/UIRect.h"

using namespace isles;
using namespace isles::test;

namespace {

struct TouchInputTest : ::testing::Test, PlayerWorld {
    void SetUp() override {
        begin();
        end();
        frames(1);
    }
    glm::vec3 markerAt() const { return marker->transform().localPosition(); }
};

TEST_F(TouchInputTest, ADragPutsTheMarkerFiveUnitsOutAndGivesTheUncappedStrength) {
    const struct {
        glm::vec2 drag;  // pixels = world units through the touch camera
        glm::vec3 marker;
        float strength;
    } cases[] = {
        {{0, 128}, {0, 0, 5}, 1.0f},
        {{448, 0}, {5, 0, 0}, 3.5f},         // not capped here; the movers use 2
        {{-30, -40}, {-3, 0, -4}, 0.390625f}, // direction only: still 5 units out
        {{0, 0}, {0, 0, 0}, 0.0f},           // a finger that never moves has no direction
    };
    for (const auto& c : cases) {
        const glm::vec2 start{300, 600};
        down(start);
        frames(1);
        EXPECT_TRUE(touch->_receivingInput);
        move(start + c.drag);
        frames(1);
        EXPECT_NEAR(glm::length(markerAt() - c.marker), 0.0f, 1e-5f) << c.drag.x << "," << c.drag.y;
        EXPECT_FLOAT_EQ(touch->_inputDistance, c.strength);

        up();
        frames(1);
        EXPECT_FALSE(touch->_receivingInput);
        EXPECT_EQ(markerAt(), glm::vec3(0));
        EXPECT_EQ(touch->_inputDistance, 0.0f);
    }
}

TEST_F(TouchInputTest, TheLowScreenRuleAcceptsOnlyTouchesBeginningBelowFortyPercent) {
    input.setScreenSize({1000, 1000});
    touch->OnlyBottomHalfScreenInputAccepted = true;

    down({500, 399});
    frames(1);
    move({500, 900});  // once accepted the finger may go anywhere
    frames(1);
    EXPECT_TRUE(touch->inputAccepted);
    EXPECT_GT(touch->_inputDistance, 0.0f);
    touch->OnlyBottomHalfScreenInputAccepted = false;  // counts from the next touch-down only
    up();
    frames(1);

    touch->OnlyBottomHalfScreenInputAccepted = true;
    down({500, 400});
    frames(1);
    move({800, 100});
    frames(30);
    EXPECT_TRUE(touch->_receivingInput);
    EXPECT_FALSE(touch->inputAccepted);
    EXPECT_EQ(touch->_inputDistance, 0.0f);
    EXPECT_EQ(markerAt(), glm::vec3(0));
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(200, 150));  // the joystick is not driven either
    up();
    frames(1);
    EXPECT_FALSE(touch->_receivingInput);
    EXPECT_FALSE(touch->inputAccepted);  // kept until the next touch-down
}

TEST_F(TouchInputTest, TheJoystickJumpsUnderTheFingerOnlyAfterTheHoldDelay) {
    constexpr float kStep = 0.125f;  // exact frame times: the delay of 0.25 s is two frames
    down({600, 500});
    frames(1, kStep);
    move({700, 500});
    frames(2, kStep);  // exactly the delay after touch-down: not yet
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(200, 150));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0, 0));

    frames(1, kStep);
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(600, 500));  // under the touch-down point
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(650, 500));  // 100 pixels, held to 50

    move({610, 495});
    frames(1, kStep);
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(600, 500));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(610, 495));

    up();
    frames(1, kStep);
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(200, 150));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0, 0));

    // Released before the delay: the ring never moved, yet the touch steered.
    down({600, 500});
    frames(1, kStep);
    move({600, 628});
    frames(1, kStep);
    EXPECT_EQ(touch->_inputDistance, 1.0f);
    EXPECT_EQ(markerAt(), glm::vec3(0, 0, 5));
    up();
    frames(1, kStep);
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(200, 150));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0, 0));

    // A largest offset of 0 keeps the knob on the ring's centre.
    joystick->_maxJoystickMagnitude = 0;
    down({300, 300});
    frames(1, kStep);
    move({380, 360});
    frames(3, kStep);
    EXPECT_EQ(ring->anchoredPosition, glm::vec2(300, 300));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(300, 300));
}

} // namespace

namespace {

// A finger that lands on a HUD button presses it and does not steer; one that lands beside it does.
TEST_F(TouchInputTest, ATouchOnAButtonDoesNotSteer) {
    input.setScreenSize({1000, 1000});
    GameObject* o = scene.createObject("Button");
    auto* rect = o->addComponent<UIRect>();
    rect->anchoredPosition = {0, 0};  // centred: 450..550 on both axes
    rect->sizeDelta = {100, 100};
    auto* button = o->addComponent<UIButton>();
    const struct {
        glm::vec2 at;
        bool steers;
    } cases[] = {{{500, 500}, false}, {{500, 700}, true}};
    for (const auto& c : cases) {
        down(c.at);
        frames(1);
        move(c.at + glm::vec2(0, 100));
        frames(1);
        EXPECT_EQ(touch->inputAccepted, c.steers) << c.at.y;
        EXPECT_EQ(touch->_inputDistance > 0.0f, c.steers) << c.at.y;
        up();
        frames(1);
    }
    // A button that is switched off no longer takes the touch.
    o->setActive(false);
    down({500, 500});
    frames(1);
    EXPECT_TRUE(touch->inputAccepted);
    up();
    frames(1);
    (void)button;
}

} // namespace
