#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "player/PlayerMovement.h"

using namespace isles;
using namespace isles::test;

namespace {

struct PlayerMovementTest : ::testing::Test, PlayerWorld {
    PlayerMovement* movement = nullptr;
    Body runner;
    GameObject* lookNow = nullptr;
    GameObject* lookTarget = nullptr;

    void SetUp() override {
        begin();
        lookNow = scene.createObject("LookNow");
        lookNow->transform().setPosition({0, 0, 10});
        lookTarget = scene.createObject("LookTarget");
        lookTarget->transform().setPosition({10, 3, 0});
        runner = character("Runner", false, lookTarget, {-20, 0, 0});
        runner.mover->setEnabled(false);  // this body uses the simpler controller
        movement = runner.object->addComponent<PlayerMovement>();
        movement->_playerCurrentLookDirection = lookNow;
        movement->_lookDirection = lookTarget;
        movement->_rotationSpeed = 15;  // with 1/60 s frames: a quarter of the way per frame
        movement->_touchInput = touch;
        movement->_playerAnimations = runner.animations;
        movement->_canMove = true;
        movement->_idleTreshold = 0.5f;
        movement->_runTreshold = 1.5f;
        end();
        frames(1);
    }
    void hold(float pixels) {
        down({512, 300});
        frames(1);
        move({512, 300 + pixels});
        frames(1);
    }
};

TEST_F(PlayerMovementTest, StrengthPicksTheStateAndSetsFiveUnitsPerSecondAlongTheFacing) {
    const glm::vec3 facing = runner.object->transform().forward();
    hold(128);  // strength 1: between the thresholds
    EXPECT_EQ(runner.animator->currentStateName(), "Walking");
    // Set in the frame that saw the strength: exactly 5 along the facing the body had then.
    EXPECT_EQ(runner.rb->velocity(), facing * 5.0f);

    // The turn: a quarter of the way from the current look point to the target, at own height.
    const glm::vec3 p = glm::vec3(0, 0, 10) + (glm::vec3(10, 3, 0) - glm::vec3(0, 0, 10)) * 0.25f;
    const glm::vec3 toP = glm::normalize(glm::vec3(p.x, 0, p.z) - runner.object->transform().position() * glm::vec3(1, 0, 1));
    EXPECT_NEAR(glm::length(runner.object->transform().forward() - toP), 0.0f, 1e-5f);

    const struct {
        float pixels;
        const char* state;
    } cases[] = {
        {192, "Walking"},  // exactly the run threshold: nothing is asked for
        {224, "Running"},
        {64, "Running"},   // exactly the idle threshold: nothing either
        {32, "Idle"},
    };
    for (const auto& c : cases) {
        move({512, 300 + c.pixels});
        frames(1);
        EXPECT_EQ(runner.animator->currentStateName(), c.state) << c.pixels;
    }

    up();
    frames(1);
    runner.rb->setVelocity({0, 0, 0});
    movement->_canMove = false;  // only the strength is copied now
    hold(224);
    EXPECT_EQ(movement->_inputDistance, 1.75f);
    EXPECT_EQ(runner.animator->currentStateName(), "Idle");
    EXPECT_EQ(runner.rb->velocity(), glm::vec3(0));
}

} // namespace
