/*
 * Checks in which frame a sequence resumes after a timed wait or an end-of-frame wait, what ends
 * it early, and that tweens follow the same game clock. Host's sequences write the frame number
 * when they resume, positive after a timed wait and negative at the end of a frame, so one list
 * shows both when and in which phase. Frames last 0.02 s, which puts the end of a 0.05 s wait
 * started at time 0 between frames 2 and 3.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

using namespace isles;

namespace {

struct Host : Component {
    ISLES_COMPONENT(Host)
public:
    std::vector<long> marks;
    Sequence waitThenMark(float s) {
        co_await wait(s);
        marks.push_back(time().frameCount);
    }
    Sequence endOfFrameMark() {
        co_await endOfFrame();
        marks.push_back(-time().frameCount);
    }
    Sequence nested() {
        co_await waitThenMark(0.05f);
        co_await endOfFrameMark();
    }
};

class SequenceTest : public ::testing::Test {
protected:
    Scene scene;
    // Built from scene, so it has to be declared after it.
    Host* host = scene.createObject("h")->addComponent<Host>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, 0.02f);
    }
};

} // namespace

TEST_F(SequenceTest, WaitResumesInTheFirstFrameThatReachesIt) {
    host->startSequence(host->waitThenMark(0.05f));  // started at time 0
    frames(5);
    EXPECT_EQ(host->marks, (std::vector<long>{3}));  // 0.06 >= 0.05 in frame 3
}

TEST_F(SequenceTest, EndOfFrameRunsInTheSameFrame) {
    frames(1);
    host->startSequence(host->endOfFrameMark());
    frames(1);
    EXPECT_EQ(host->marks, (std::vector<long>{-2}));
}

TEST_F(SequenceTest, NestedSequencesRunInOrder) {
    host->startSequence(host->nested());
    frames(4);
    // The inner wait ends in frame 3, early enough for the end-of-frame wait that follows to
    // finish in that same frame.
    EXPECT_EQ(host->marks, (std::vector<long>{3, -3}));
}

TEST_F(SequenceTest, SwitchingTheHostOffEndsItsSequences) {
    host->startSequence(host->waitThenMark(0.05f));
    frames(1);
    host->gameObject().setActive(false);
    host->gameObject().setActive(true);
    frames(5);
    EXPECT_TRUE(host->marks.empty());
    EXPECT_EQ(scene.sequences().pending(), 0u);
}

TEST_F(SequenceTest, RemovingTheHostEndsItsSequences) {
    host->startSequence(host->endOfFrameMark());
    scene.destroy(&host->gameObject());
    // Removal comes after the end-of-frame phase, so this frame's sequence still runs.
    frames(1);
    // The host is gone by now, so this start adds nothing and the first frame's mark stays the
    // only one.
    host->startSequence(host->endOfFrameMark());
    frames(1);
    EXPECT_EQ(host->marks, (std::vector<long>{-1}));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesWaits) {
    host->startSequence(host->waitThenMark(0.05f));
    scene.time().timeScale = 0;
    frames(10);
    EXPECT_TRUE(host->marks.empty());
    scene.time().timeScale = 1;
    frames(3);
    EXPECT_EQ(host->marks.size(), 1u);
}

TEST_F(SequenceTest, TweensRunOnTheGameClockAndCanBeKilled) {
    Transform& t = host->transform();
    int completed = 0;
    tweensOf(scene).scale(t, 0.0f, 0.1f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    frames(2);
    // 0.04 s of 0.1 s have passed: 1 - 0.4 = 0.6.
    EXPECT_NEAR(t.localScale().x, 0.6f, 1e-4);
    frames(4);
    EXPECT_NEAR(t.localScale().x, 0.0f, 1e-6);
    EXPECT_EQ(completed, 1);

    tweensOf(scene).moveX(t, 5.0f, 1.0f).onComplete([&] { ++completed; });
    frames(1);
    tweensOf(scene).kill(&t);
    const float x = t.position().x;
    // 1.2 s would have been enough to finish the 1 s move, so a still x and an unchanged count
    // show that the kill stopped both.
    frames(60);
    EXPECT_EQ(t.position().x, x);
    EXPECT_EQ(completed, 1);
}

TEST(Ease, CurvesStartAtZeroAndEndAtOne) {
    for (std::size_t i = 0; i < enumNames(Ease{}).size(); ++i) {
        const Ease e = Ease(i);
        EXPECT_NEAR(evaluate(e, 0), 0, 1e-6) << enumNames(e)[i];
        EXPECT_NEAR(evaluate(e, 1), 1, 1e-6) << enumNames(e)[i];
    }
    EXPECT_GT(evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_NEAR(evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
}
