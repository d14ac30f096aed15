// The pointer arrow, the joystick demonstration and the looping hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GuidanceWorld.h"
#include "gathering/ObjectsToInteractDetector.h"
#include "platform/ui/UIImage.h"
#include "player/UIjoystick.h"
#include "progression/HandTutorial.h"
#include "progression/UIjoystickTutorial.h"

using namespace isles;
using namespace isles::test;

namespace {

// Heading in radians about the vertical axis, 0 toward +z and a quarter turn toward +x: a forward
// of (1, 0, 0) gives atan2(1, 0), the same value as acos(0). It says nothing useful for a pointer
// looking straight down, so the near case checks the pitch instead.
float yawOf(const Transform& t) {
    const glm::vec3 f = t.forward();
    return std::atan2(f.x, f.z);
}

} // namespace

// Takes one pointer through its states in turn: no target, far, near, and a target that has been
// destroyed. The distances and the bobbing figures come from the GuidanceWorld constructor.
TEST(PlayerDestinationPointer, FollowsThePlayerPointsLevelFromAfarAndHoversOverANearTarget) {
    GuidanceWorld w;
    GameObject* target = w.scene.createObject("Target");
    w.start();
    w.player->transform().setPosition({1, 0, 2});
    w.frames(1);
    // No target: the model is hidden while the pointer still follows the player.
    EXPECT_FALSE(w.arrow->activeSelf());
    EXPECT_EQ(w.pointer->transform().position(), glm::vec3(1, 0, 2));

    // Far (east, 10 units): level, heading east, bobbing along its forward axis.
    target->transform().setPosition({11, 5, 2});
    w.pointer->DestinationToPointAt = target;
    w.frames(1);
    EXPECT_TRUE(w.arrow->activeSelf());
    EXPECT_EQ(w.pointer->transform().position(), glm::vec3(1, 0, 2));
    EXPECT_NEAR(w.pointer->transform().eulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(yawOf(w.pointer->transform()), std::acos(0.0f), 1e-3);
    const float t = w.scene.time().time;
    // The model swings by 0.25 around its resting z of 2, at speed 4 on the scene clock. Its y
    // keeps the 1 it was made with.
    EXPECT_NEAR(w.arrow->transform().localPosition().z, 2 + 0.25f * std::sin(t * 4), 1e-5);
    EXPECT_EQ(w.arrow->transform().localPosition().y, 1);

    // Exactly at the hovering distance counts as near: over the target, pointing down.
    target->transform().setPosition({1, 3, 2});
    w.frames(1);
    EXPECT_EQ(w.pointer->transform().position(), glm::vec3(1, 5, 2));
    EXPECT_NEAR(w.pointer->transform().eulerAngles().x, 90, 1e-3);

    // A removed target is no target.
    w.scene.destroy(target);
    w.frames(2);
    EXPECT_FALSE(w.arrow->activeSelf());
}

namespace {

// The joystick with its knob, the two hands and the hint; the detector of the player.
struct Demo {
    // Declared first because the constructor builds the other objects in this world's scene. Scene
    // creation stays open until the test calls w.start(), so a test can still move the target or
    // set flags before that.
    GuidanceWorld w;
    UIjoystickTutorial* demo = nullptr;
    UIRect* knob = nullptr;
    UIRect* hand = nullptr;
    UIRect* pressing = nullptr;
    GameObject* hint = nullptr;
    ObjectsToInteractDetector* detector = nullptr;
    GameObject* target = nullptr;

    Demo() {
        GameObject* ring = w.scene.createObject("Ring");
        ring->addComponent<UIRect>();
        knob = w.scene.createObject("Knob", ring)->addComponent<UIRect>();
        auto* joystick = w.scene.createObject("Joystick")->addComponent<UIjoystick>();
        // Gives the demonstrated drag its length of 50. The joystick is disabled and serves here
        // as a holder of this number, as the disabled detector does for its resourceDetected flag.
        joystick->_maxJoystickMagnitude = 50;
        joystick->setEnabled(false);
        hand = w.scene.createObject("Hand", ring)->addComponent<UIRect>();
        hand->gameObject().addComponent<UIImage>()->setAlpha(0);
        pressing = w.scene.createObject("Pressing", ring)->addComponent<UIRect>();
        hint = w.scene.createObject("Hint");
        hint->setActive(false);
        detector = w.player->addComponent<ObjectsToInteractDetector>();
        detector->setEnabled(false);
        target = w.scene.createObject("Target");
        target->transform().setPosition({0, 0, 30});
        demo = w.scene.createObject("Demo")->addComponent<UIjoystickTutorial>();
        demo->idleTime = 3;
        demo->JoystickDirectionIndicator = knob;
        demo->TutorialHand = hand;
        demo->TutorialHandClicked = pressing;
        demo->uiJoystick = joystick;
        demo->JoystickTutorialText = hint;
        demo->Player = w.player;
        demo->playerDestinationPointer = w.pointer;
        demo->objectsToInteractDetector = detector;
        demo->TutorialKillDistance = 40;
    }
};

} // namespace

TEST(UIjoystickTutorial, AnIdlePlayerIsShownADragTowardTheTargetUntilATouchEndsIt) {
    Demo d;
    d.w.pointer->DestinationToPointAt = d.target;  // due north
    d.w.start();
    // The idle time is 3 s, so the checks at 2.95 and 3.02 s close in on the start from both
    // sides.
    d.w.runUntil(2.95f);
    EXPECT_FALSE(d.demo->tutorialIsActive);
    EXPECT_FALSE(d.hint->activeSelf());
    d.w.runUntil(3.02f);
    EXPECT_TRUE(d.demo->tutorialIsActive);
    EXPECT_TRUE(d.hint->activeSelf());
    EXPECT_TRUE(d.hand->gameObject().activeSelf());

    // The press (0.2 s), the drag (0.75 s) with the pressing hand, the release (0.2 s): the knob goes
    // straight up by the largest offset and back.
    float highest = 0;
    bool pressed = false;
    // Samples every frame, since the top of the drag and the pressing hand last only part of the
    // run. Press and drag end about 0.95 s after the start, near 3.95 s, so 4.1 s takes in the
    // highest point.
    while (d.w.scene.time().time < 4.1f) {
        d.w.frames(1);
        highest = std::max(highest, d.knob->anchoredPosition.y);
        pressed = pressed || d.pressing->gameObject().activeSelf();
    }
    EXPECT_EQ(d.demo->indicatorDirection, glm::vec2(0, 50));
    EXPECT_FLOAT_EQ(highest, 50);
    EXPECT_TRUE(pressed);

    // It repeats while the player stays idle: running again 1.15 s after it began (plus a frame).
    d.w.runUntil(4.25f);
    EXPECT_TRUE(d.demo->tutorialIsActive);

    // No release is ever pushed, so the finger stays down. Running on to 9 s leaves more than the
    // 3 s of idling that would otherwise start it again.
    d.w.inputBackend.push(InputEvent::down({500, 100}));
    d.w.frames(1);
    EXPECT_FALSE(d.demo->tutorialIsActive);
    EXPECT_FALSE(d.hint->activeSelf());
    EXPECT_FALSE(d.hand->gameObject().activeSelf());
    EXPECT_FALSE(d.pressing->gameObject().activeSelf());
    EXPECT_EQ(d.knob->anchoredPosition, glm::vec2(0));
    // Held: the idle clock keeps being reset.
    d.w.runUntil(9);
    EXPECT_FALSE(d.demo->tutorialIsActive);
}

TEST(UIjoystickTutorial, TheDragFollowsTheTargetAndNothingStartsInGatheringRange) {
    // The direction is taken on the ground and scaled to 50: a target at (-7, 4, 0) gives (-50,
    // 0), with the height ignored. With no ground distance the result is zero, not a division by
    // zero. Without a target a fixed direction of length 1 is used, about (47.19, 16.52) after
    // scaling.
    const struct {
        bool hasTarget;
        glm::vec3 at;
        glm::vec2 drag;
    } cases[] = {
        {true, {0, 0, 30}, {0, 50}},
        {true, {-7, 4, 0}, {-50, 0}},
        {true, {0, 9, 0}, {0, 0}},  // at the player's own x and z: no drag
        {false, {}, glm::vec2(0.9438583f, 0.3303504f) * 50.0f},
    };
    for (const auto& c : cases) {
        Demo d;
        d.target->transform().setPosition(c.at);
        d.w.pointer->DestinationToPointAt = c.hasTarget ? d.target : nullptr;
        d.w.start();
        // The direction is asked for directly, so no idle time has to pass first.
        EXPECT_NEAR(d.demo->dragDirection().x, c.drag.x, 1e-4);
        EXPECT_NEAR(d.demo->dragDirection().y, c.drag.y, 1e-4);
    }

    Demo d;
    // With the flag set, even 6 s of idling, twice the idle time, must not start it.
    d.detector->resourceDetected = true;
    d.w.start();
    d.w.runUntil(6);
    EXPECT_FALSE(d.demo->tutorialIsActive);
    EXPECT_FALSE(d.hint->activeSelf());
}

TEST(UIjoystickTutorial, WalkingFarFromTheOriginRemovesItForTheRun) {
    Demo d;
    d.w.start();
    d.w.runUntil(3.1f);
    // It has to be running first, so that the checks below show that removal also takes away the
    // hint and the hand.
    ASSERT_TRUE(d.demo->tutorialIsActive);
    // About 42.4 units from the origin, past the limit of 40, though neither axis alone exceeds
    // it.
    d.w.player->transform().setPosition({30, 0, 30});
    d.w.frames(2);
    EXPECT_FALSE(d.demo->alive());
    EXPECT_FALSE(d.hint->activeSelf());
    EXPECT_FALSE(d.hand->gameObject().activeSelf());
}

// Two worlds: the first follows the hand's path and the held touch, the second starts with a
// stored level of 2.
TEST(HandTutorial, LoopsUntilFiveSecondsOfHeldTouchAndIsNeverShownAboveLevelOne) {
    {
        GuidanceWorld w;
        GameObject* hand = w.scene.createObject("Hand");
        auto* tutorial = w.scene.createObject("HandTutorial")->addComponent<HandTutorial>();
        tutorial->handPointer = hand;
        w.start();
        w.runUntil(1);
        const float t = w.scene.time().time;
        // The z swing has twice the frequency and half the width of the x swing, so the hand draws
        // a lying figure eight.
        EXPECT_NEAR(hand->transform().localPosition().x, std::sin(2.5f * t), 1e-5);
        EXPECT_NEAR(hand->transform().localPosition().z, 0.5f * std::sin(5 * t), 1e-5);
        // Pressed at about 1 s and not released, so five seconds of holding end near 6 s, between
        // the checks at 5.9 and 6.1.
        w.inputBackend.push(InputEvent::down({500, 500}));
        w.runUntil(5.9f);
        EXPECT_TRUE(tutorial->alive());
        w.runUntil(6.1f);
        EXPECT_FALSE(tutorial->alive());
    }
    GuidanceWorld w;
    // Stored before start(), so the level is already there when the tutorial comes to life.
    w.prefs.setInt("playerLevel", 2);
    auto* tutorial = w.scene.createObject("HandTutorial")->addComponent<HandTutorial>();
    tutorial->handPointer = w.scene.createObject("Hand");
    w.start();
    EXPECT_FALSE(tutorial->alive());
}
