#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayerWorld.h"
#include "platform/ui/RichTextLabel.h"

using namespace isles;
using namespace isles::test;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Calls a worker's public operations in every physics step, as worker automation does.
class WorkerDriver : public Component {
    ISLES_COMPONENT(WorkerDriver)
public:
    MovePlayer* mover = nullptr;
    bool drive = false;
    void onPhysicsStep() override {
        if (drive) mover->PlayerMoving();
        else mover->PlayerNotMoving();
    }
};

struct MovePlayerTest : ::testing::Test, PlayerWorld {
    void SetUp() override { begin(); }

    // A steady drag straight up the screen: the marker lies ahead of the player.
    void drag(glm::vec2 pixels) {
        down({512, 300});
        frames(1);
        move(glm::vec2(512, 300) + pixels);
        frames(1);
    }
    float heading() const {  // radians from +z towards +x
        const glm::vec3 f = player.object->transform().forward();
        return std::atan2(f.x, f.z);
    }
};

TEST_F(MovePlayerTest, ASteadyDragAcceleratesAlongTheFacingUpToTheSpeedLimit) {
    auto* readout = scene.createObject("Readout")->addComponent<RichTextLabel>();
    player.mover->WIPtext = readout;
    end();
    frames(1);
    EXPECT_EQ(player.animations->_currentAnimation, "Idle");  // a body at rest asks for "Idle" first
    EXPECT_EQ(readout->text, "vel:0.0");

    drag({0, 128});  // strength 1; the mover sees it from the next physics step on
    const int undriven = steps();
    float z = 0;
    while (steps() < undriven + 50) {
        frames(1);
        const int driven = steps() - undriven;
        // Each step adds moveAcceleration x step = 1 unit/s, up to maxMoveSpeed.
        EXPECT_NEAR(player.rb->velocity().z, std::min(driven, 4), 1e-4f) << driven;
    }
    for (int k = 1; k <= 50; ++k) z += std::min(k, 4) * 0.02f;
    const glm::vec3 p = player.object->transform().position();
    EXPECT_NEAR(p.z, z, 1e-4f);  // 3.88
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_TRUE(player.mover->isMoving);
    EXPECT_EQ(player.animator->currentStateName(), "Walking");
    EXPECT_EQ(readout->text, "vel:4.0");

    // Released: no longer driven, and no braking: the body keeps what the physics leaves it.
    up();
    frames(3);
    EXPECT_FALSE(player.mover->isMoving);
    EXPECT_NEAR(player.rb->velocity().z, 4.0f, 1e-4f);
}

TEST_F(MovePlayerTest, TheStrengthIsClampedToTwoAndMustExceedTheIdleThreshold) {
    end();
    frames(1);
    const struct {
        float pixels;
        float threshold;
        float used;
        bool moves;
    } cases[] = {
        {64, 0.5f, 0.5f, false},  // exactly the threshold
        {65, 0.5f, 65.0f / 128, true},
        {896, 0.5f, 2.0f, true},  // strength 7 counts as 2
        {896, 2.0f, 2.0f, false}, // so at a threshold of 2 nothing ever moves
    };
    for (const auto& c : cases) {
        player.mover->inputIdleTreshold = c.threshold;
        player.rb->setVelocity({0, 0, 0});
        drag({0, c.pixels});
        frames(3);
        EXPECT_FLOAT_EQ(player.mover->inputDistance, c.used) << c.pixels;
        EXPECT_EQ(player.mover->isMoving, c.moves) << c.pixels;
        EXPECT_EQ(glm::length(player.rb->velocity()) > 0, c.moves) << c.pixels;
        up();
        frames(1);
    }
}

TEST_F(MovePlayerTest, AMarkerBehindTurnsTheBodyAtTheRotationSpeedSoAHalfTurnTakesPiOverIt) {
    player.mover->maxMoveSpeed = 0;  // turn on the spot, so the marker stays straight behind
    end();
    frames(1);
    drag({0, -128});
    const int undriven = steps();
    while (steps() < undriven + 49) {
        frames(1);
        const int driven = steps() - undriven;
        EXPECT_NEAR(std::abs(heading()), driven * kPi * 0.02f, 1e-4f) << driven;
    }
    EXPECT_LT(std::abs(heading()), kPi - 0.01f);
    frames(2);  // the 50th step completes the half turn in 1 s = pi / rotationSpeed
    EXPECT_NEAR(std::abs(heading()), kPi, 1e-4f);
    EXPECT_NEAR(player.object->transform().forward().z, -1.0f, 1e-6f);
}

TEST_F(MovePlayerTest, AWorkerMovesOnlyThroughItsOperations) {
    GameObject* destination = scene.createObject("Destination");
    destination->transform().setPosition({10, 0, 0});
    Body worker = character("Worker", false, destination, {0, 0, -5});
    auto* driver = worker.object->addComponent<WorkerDriver>();
    driver->mover = worker.mover;
    end();
    frames(1);

    drag({0, 128});
    frames(30);
    EXPECT_GT(player.rb->velocity().z, 0.0f);
    EXPECT_EQ(worker.rb->velocity(), glm::vec3(0));
    EXPECT_FALSE(worker.mover->isMoving);
    EXPECT_EQ(worker.animator->currentStateName(), "Idle");

    driver->drive = true;
    frames(60);
    EXPECT_TRUE(worker.mover->isMoving);
    EXPECT_NEAR(glm::length(worker.rb->velocity()), 4.0f, 1e-4f);
    const glm::vec3 toDestination = destination->transform().position() - worker.object->transform().position();
    EXPECT_GT(glm::dot(worker.object->transform().forward(), glm::normalize(toDestination)), 0.999f);
    EXPECT_EQ(worker.animator->currentStateName(), "Walking");

    driver->drive = false;
    frames(2);
    EXPECT_FALSE(worker.mover->isMoving);
    EXPECT_NEAR(glm::length(worker.rb->velocity()), 4.0f, 1e-4f);  // only the flag changes
}

TEST_F(MovePlayerTest, AnimationRequestsSkipRepeatsAndTheSwitchCanBeHandedOver) {
    end();
    frames(1);
    // With the switch handed over (the gathering action does this), requests of others stay.
    player.mover->animationCheckEnabled = false;
    player.animations->SetAnimation("Walking");
    frames(6);
    const float t = player.animator->stateTime();
    EXPECT_GT(t, 0.0f);
    player.animations->SetAnimation("Walking");  // a repeat does not restart the state
    EXPECT_EQ(player.animator->stateTime(), t);

    player.animations->SetAnimation("DepositReducing");
    drag({0, 128});
    frames(30);
    EXPECT_EQ(player.animator->currentStateName(), "DepositReducing");
    player.mover->animationCheckEnabled = true;
    frames(1);
    EXPECT_EQ(player.animator->currentStateName(), "Walking");
}

} // namespace
