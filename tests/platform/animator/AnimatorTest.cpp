#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator/AnimationEventReceiver.h"
#include "platform/animator/Animator.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so event times compare exactly

// A character's striker: takes the swing's two events, and like the game asks for "Idle" at the end
// of each swing.
class Striker : public Component, public AnimationEventReceiver {
    ISLES_COMPONENT(Striker)
public:
    Animator* animator = nullptr;
    std::vector<std::string> log;  // "name@game time"

    bool onAnimationEvent(std::string_view name) override {
        log.push_back(std::string(name) + "@" + std::to_string(time().time));
        if (name == "EndReducing") animator->CrossFadeInFixedTime("Idle", 0.25f);
        return name == "ReduceNearDeposites" || name == "EndReducing";
    }
};

struct AnimatorFixture : ::testing::Test {
    Scene scene;
    Animator* animator = nullptr;
    Striker* striker = nullptr;

    void SetUp() override {
        scene.beginCreation();
        GameObject* body = scene.createObject("Body");
        GameObject* model = scene.createObject("Model", body);  // events reach the parent's components
        animator = model->addComponent<Animator>();
        animator->states = {
            {"Idle", 2.0f, true, {}, "breathe"},
            {"Walking", 1.0f, true, {{0.0f, "Step"}}, "walk"},
            {"Running", 1.0f, true, {}, "run"},
            {"DepositReducing", 1.0f, false, {{0.0f, "SwingStart"}, {0.5f, "ReduceNearDeposites"},
                                               {1.0f, "EndReducing"}}, "swing"},
        };
        striker = body->addComponent<Striker>();
        striker->animator = animator;
        scene.endCreation();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    static std::string at(const char* name, float t) { return std::string(name) + "@" + std::to_string(t); }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndCrossFadesInFixedTimeFromTheTargetsStart) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    frames(4);  // 0.5 s of a 2 s clip
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);

    animator->CrossFadeInFixedTime("Walking", 0.25f);
    EXPECT_EQ(animator->currentStateName(), "Walking");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_TRUE(animator->isInTransition());
    frames(1);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 0.5f);
    frames(1);
    EXPECT_FALSE(animator->isInTransition());
    frames(8);  // 1.25 s into a looping 1 s clip
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);

    animator->CrossFadeInFixedTime("Swimming", 0.25f);  // no such state: nothing changes
    EXPECT_EQ(animator->currentStateName(), "Walking");
    EXPECT_FALSE(animator->isInTransition());

    animator->speed = 2;
    frames(1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.5f);
}

TEST_F(AnimatorFixture, EventsFireAtTheirTimesOnEveryLoopAndWhileFadingOut) {
    frames(1);  // t = 0.125
    animator->CrossFadeInFixedTime("DepositReducing", 0.25f);
    frames(8);  // the swing: start at once, strike 0.5 s in, end at 1 s (then a fade to "Idle")
    EXPECT_EQ(striker->log, (std::vector<std::string>{at("SwingStart", 0.25f), at("ReduceNearDeposites", 0.625f),
                                                      at("EndReducing", 1.125f)}));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);  // the end of the swing started "Idle" afresh

    // A swing left half-way by a cross-fade still strikes while it fades out; then it is silent.
    striker->log.clear();
    animator->CrossFadeInFixedTime("DepositReducing", 0.0f);
    frames(3);  // 0.375 s in
    animator->CrossFadeInFixedTime("Walking", 0.25f);
    frames(8);
    EXPECT_EQ(striker->log, (std::vector<std::string>{at("SwingStart", 1.25f), at("ReduceNearDeposites", 1.625f),
                                                      at("Step", 1.625f), at("Step", 2.5f)}));
}

TEST_F(AnimatorFixture, PosesFollowTheStatesAndBlendDuringAFade) {
    animator->Play("Walking");
    frames(2);  // a quarter stride: legs at their widest
    EXPECT_NEAR(animator->pose().leftLeg, 30.0f, 1e-3f);
    EXPECT_NEAR(animator->pose().rightLeg, -30.0f, 1e-3f);
    EXPECT_NEAR(animator->pose().rightArm, 25.0f, 1e-3f);

    animator->Play("DepositReducing");
    frames(4);  // half-way: the tool is raised
    EXPECT_NEAR(animator->pose().rightArm, -120.0f, 1e-3f);

    animator->CrossFadeInFixedTime("Running", 0.5f);  // from the raised arm to a running stride
    frames(2);  // half-way through the fade; the stride is at a quarter: arm at +45
    const float swingArm = AnimatorPose::of("swing", 0.75f).rightArm;
    EXPECT_NEAR(animator->pose().rightArm, 0.5f * swingArm + 0.5f * 45.0f, 1e-3f);
}

} // namespace
