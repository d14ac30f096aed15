// Broken preconditions of the frame phases and the sequence scheduler: a debug build stops at
// once; with stopping switched off (as in a release build) the call is refused with an error line
// and everything else goes on.
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/log/Precondition.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

struct Reenters : Component {
    ISLES_COMPONENT(Reenters)
public:
    int frames = 0;
    void onFrame() override {
        ++frames;
        runFrame(scene(), 1.0f / 60.0f);  // a hook that drives the frame itself
    }
};

struct Host : Component {
    ISLES_COMPONENT(Host)
public:
    int marks = 0;
    Sequence mark() {
        ++marks;
        co_return;
    }
};

class Refusing : public ::testing::Test {
protected:
    void SetUp() override { setPreconditionsStop(false); }
    void TearDown() override { setPreconditionsStop(true); }
    LogCapture log;
    Scene scene;
};

} // namespace

TEST_F(Refusing, APhaseCalledFromInsideAnotherIsRefusedAndTheFrameGoesOn) {
    auto* r = scene.createObject("r")->addComponent<Reenters>();
    runFrame(scene, 1.0f / 60.0f);
    runFrame(scene, 1.0f / 60.0f);
    EXPECT_EQ(r->frames, 2);  // once per outer frame: the inner frame's hooks were refused
    EXPECT_TRUE(log.contains("precondition broken, call refused: Scene::runFrameHooks runs while no other frame phase runs"));
    EXPECT_EQ(scene.time().frameCount, 4);  // the inner calls still count their frames, nothing more
}

TEST_F(Refusing, ASequenceOnARemovedHostIsRefused) {
    auto* h = scene.createObject("h")->addComponent<Host>();
    scene.destroy(&h->gameObject());
    runFrame(scene, 1.0f / 60.0f);
    scene.sequences().start(*h, h->mark());
    EXPECT_EQ(h->marks, 0);
    EXPECT_TRUE(log.contains("SequenceScheduler::start on a live host"));
}

TEST(PreconditionDeathTest, ADebugBuildStopsAtTheBrokenPrecondition) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(preconditionsStop());
    EXPECT_DEATH(
        {
            Scene scene;
            scene.createObject("r")->addComponent<Reenters>();
            runFrame(scene, 1.0f / 60.0f);
        },
        "precondition broken: Scene::run[A-Za-z]+ runs while no other frame phase runs");
}
