/*
 * Checks that each frame sets all three scale axes to the start x scale plus amplitude times the
 * sine of game time times speed. The fixture creates one pulsing object, and the tests run frames
 * and compare its scale with that formula, with earlier frames, or with a frozen value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EconomyWorld.h"

using namespace isles;
using namespace isles::test;

namespace {

struct Pulse : ::testing::Test {
    EconomyWorld w;
    GameObject* object = nullptr;
    pulsingObject* pulse = nullptr;

    void make(glm::vec3 scale) {
        object = w.scene.createObject("Bar");
        object->transform().setLocalScale(scale);
        pulse = object->addComponent<pulsingObject>();
    }
    glm::vec3 scale() const { return object->transform().localScale(); }
};

} // namespace

TEST_F(Pulse, DefaultsSwingAUnitScaleBetween097And103Every2PiOver45Seconds) {
    make({1, 1, 1});
    EXPECT_FLOAT_EQ(pulse->_amplitude, 0.03f);
    EXPECT_FLOAT_EQ(pulse->_speed, 4.5f);

    // Both start outside the possible range, so the first frame replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 120; ++i) {  // two seconds, more than a period
        w.frame();
        const float t = w.scene.time().time;
        EXPECT_NEAR(scale().x, 1 + 0.03f * std::sin(t * 4.5f), 1e-5f) << "at " << t;
        lo = std::min(lo, scale().x);
        hi = std::max(hi, scale().x);
    }
    EXPECT_NEAR(lo, 0.97f, 1e-3f);
    EXPECT_NEAR(hi, 1.03f, 1e-3f);

    // With frames of a hundredth of 2*pi/4.5 s, every value comes back a hundred frames later.
    const float step = 2 * 3.14159265f / 4.5f / 100;
    // The period starts at whatever phase the first 120 frames left, so values are recorded and
    // compared, not computed.
    std::vector<float> firstPeriod;
    for (int i = 0; i < 100; ++i) {
        runFrame(w.scene, step);
        firstPeriod.push_back(scale().x);
    }
    for (int i = 0; i < 100; ++i) {
        runFrame(w.scene, step);
        EXPECT_NEAR(scale().x, firstPeriod[i], 1e-4f) << "frame " << i;
    }
}

TEST_F(Pulse, SwingsAroundTheStartXScaleUniformlyAndStaysPutWhenDisabled) {
    make({2, 0.5f, 3});
    w.frame();
    // The base is the x scale alone; the authored 0.5 and 3 on y and z are overwritten by the
    // first frame.
    EXPECT_FLOAT_EQ(pulse->baseScale(), 2.0f);
    const glm::vec3 s = scale();
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
    EXPECT_NEAR(s.x, 2 + 0.03f * std::sin(w.scene.time().time * 4.5f), 1e-5f);

    pulse->setEnabled(false);
    w.frame();
    w.frame();
    EXPECT_EQ(scale(), s);
}

TEST_F(Pulse, FollowsTheGameClockSoATimeScaleOfZeroFreezesIt) {
    make({1, 1, 1});
    w.frame();
    w.scene.time().timeScale = 0;
    const glm::vec3 s = scale();
    // Frames still run, but game time stands still, so the sine repeats the same value.
    w.frame();
    w.frame();
    EXPECT_EQ(scale(), s);
}
