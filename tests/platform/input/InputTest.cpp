/*
 * Drives Input frame by frame from a ScriptedInputBackend and checks the state a game would read.
 * Each beginFrame polls the backend for events due by that time and folds them into edges, which
 * last one frame, and into the held flag and position, which persist. Scripted events come before
 * pushed ones in the same frame.
 */
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

struct PointerState {
    bool down, held, up;
    // EXPECT_EQ compares whole states with this, so one line checks all three flags.
    bool operator==(const PointerState&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print a readable
// state when a comparison fails.
std::ostream& operator<<(std::ostream& os, const PointerState& s) {
    return os << "{down " << s.down << ", held " << s.held << ", up " << s.up << "}";
}

class InputFrames : public testing::Test {
protected:
    // A failed ASSERT here returns only from this helper; the calling test is marked failed but
    // carries on.
    void script(const char* text) { ASSERT_EQ(backend.load(text), ""); }
    PointerState frame(float time) {
        input.beginFrame(time);
        return {input.pointerDown(), input.pointerHeld(), input.pointerUp()};
    }

    ScriptedInputBackend backend;
    // Members are built in declaration order, so backend has to stay above input, which is
    // constructed from it.
    Input input{backend, {1080, 1920}};
};

TEST_F(InputFrames, EventsFireInTheFirstFrameAtOrAfterTheirTime) {
    script("0.5 key a\n"   // exactly on a frame
           "0.6 key b\n"   // between frames: waits for 0.75
           "0.75 key c\n");
    frame(0.25f);
    EXPECT_FALSE(input.keyDown("a"));
    frame(0.5f);
    EXPECT_TRUE(input.keyDown("a"));
    EXPECT_FALSE(input.keyDown("b"));
    frame(0.75f);
    EXPECT_FALSE(input.keyDown("a")); // a key down lasts one frame
    EXPECT_TRUE(input.keyDown("b"));
    EXPECT_TRUE(input.keyDown("c"));
    EXPECT_FALSE(input.keyDown("B"));
    EXPECT_TRUE(backend.finished());
}

TEST_F(InputFrames, PointerIsHeldAtItsLastPositionBetweenDownAndUp) {
    script("0.25 down 100 200\n"
           "0.5 move 150 250\n"
           "0.75 move 160 260\n"
           "0.75 move 170 270\n"
           "1.25 up\n");
    EXPECT_EQ(frame(0.0f), (PointerState{false, false, false}));
    EXPECT_EQ(frame(0.25f), (PointerState{true, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));
    EXPECT_EQ(frame(0.5f), (PointerState{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(150, 250));
    // Both moves at 0.75 fall in this frame and apply in script order, so the later one, (170,
    // 270), stands.
    EXPECT_EQ(frame(0.75f), (PointerState{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(170, 270));
    EXPECT_EQ(frame(1.0f), (PointerState{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(170, 270));
    EXPECT_EQ(frame(1.25f), (PointerState{false, false, true}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(170, 270)); // up leaves the position where it was
    EXPECT_EQ(frame(1.5f), (PointerState{false, false, false}));
}

TEST_F(InputFrames, DownAndUpInOneFrameReportBothEdgesAndEndReleased) {
    script("0.1 down 5 6\n"
           "0.2 up\n"
           "0.6 down 7 8\n"
           "0.7 up\n"
           "0.8 down 9 9\n");
    // The events at 0.1 and 0.2 both land here: each edge is reported although the pointer is
    // already released by the end of the frame.
    EXPECT_EQ(frame(0.25f), (PointerState{true, false, true}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(5, 6));
    EXPECT_EQ(frame(0.5f), (PointerState{false, false, false}));
    // down, up, down again: both edges, and the second touch is still on
    EXPECT_EQ(frame(1.0f), (PointerState{true, true, true}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(9, 9));
}

TEST_F(InputFrames, RepeatedDownOnlyMovesAndStrayUpIsIgnored) {
    script("0 up\n"
           "0.5 down 1 1\n"
           "1 down 2 2\n");
    // An up with no press before it gives no up edge.
    EXPECT_EQ(frame(0.0f), (PointerState{false, false, false}));
    EXPECT_EQ(frame(0.5f), (PointerState{true, true, false}));
    // The pointer is already held, so the second down raises no new edge and acts as a move to (2,
    // 2).
    EXPECT_EQ(frame(1.0f), (PointerState{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(2, 2));
}

TEST_F(InputFrames, PushedEventsArriveWithTheNextFrameAfterDueScriptedOnes) {
    script("0.5 down 10 10\n");
    backend.push(InputEvent::move(glm::vec2(40, 40)));
    backend.push(InputEvent::keyDown("escape"));
    EXPECT_FALSE(backend.finished());

    EXPECT_EQ(frame(0.5f), (PointerState{true, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(40, 40)); // the pushed move came after the scripted down
    EXPECT_TRUE(input.keyDown("escape"));

    backend.push(InputEvent::up());
    // The time is again 0.5, yet the pushed up arrives, and the scripted down does not fire twice.
    EXPECT_EQ(frame(0.5f), (PointerState{false, false, true}));
    EXPECT_FALSE(input.keyDown("escape"));
    EXPECT_TRUE(backend.finished());
}

TEST_F(InputFrames, ScreenSizeComesFromTheConstructorAndResizeEvents) {
    EXPECT_EQ(input.screenSize(), glm::ivec2(1080, 1920));
    backend.push(InputEvent::resize({800, 600}));
    frame(0.0f);
    EXPECT_EQ(input.screenSize(), glm::ivec2(800, 600));
}

} // namespace
} // namespace isles
