#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

std::vector<std::string> ticks;

struct Ticker : Component {
    ISLES_COMPONENT(Ticker)
public:
    void onFrame() override { ticks.push_back(gameObject().name()); }
    void onLateFrame() override { ticks.push_back(gameObject().name() + "'"); }
};

// In its frame hook, switches other components and objects as a game script might.
struct Switcher : Component {
    ISLES_COMPONENT(Switcher)
public:
    std::vector<std::function<void()>> next;  // one action per frame
    void onFrame() override {
        if (!next.empty()) {
            next.front()();
            next.erase(next.begin());
        }
    }
};

} // namespace

// The phase passes skip what does not run from a list kept beside the components; every change of
// what runs (in a hook of the same pass, between frames, by removal) must reach it.
TEST(Dispatch, PassesRunExactlyTheLiveStartedComponentsInCreationOrder) {
    Scene scene;
    scene.time().fixedDeltaTime = 0;
    auto* switcher = scene.createObject("Switcher")->addComponent<Switcher>();
    Ticker* t[5];
    for (int i = 0; i < 5; ++i) t[i] = scene.createObject("T" + std::to_string(i))->addComponent<Ticker>();
    GameObject* late = scene.createObject("Late");
    late->setActive(false);
    late->addComponent<Ticker>();
    struct Step {
        std::function<void()> action;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {[] {}, {"T0", "T1", "T2", "T3", "T4", "T0'", "T1'", "T2'", "T3'", "T4'"}},
        // Switched off ahead of its turn: skipped in this very pass.
        {[&] { t[2]->setEnabled(false); }, {"T0", "T1", "T3", "T4", "T0'", "T1'", "T3'", "T4'"}},
        // Switched back on ahead of its turn (it started before): runs in this pass.
        {[&] { t[2]->setEnabled(true); }, {"T0", "T1", "T2", "T3", "T4", "T0'", "T1'", "T2'", "T3'", "T4'"}},
        // Removed at the end of the frame: still runs this frame, the lists close up after.
        {[&] { scene.destroy(&t[1]->gameObject()); }, {"T0", "T1", "T2", "T3", "T4", "T0'", "T1'", "T2'", "T3'", "T4'"}},
        {[&] { t[3]->gameObject().setActive(false); }, {"T0", "T2", "T4", "T0'", "T2'", "T4'"}},
        // A first activation starts the component next frame, after the ones made before it.
        {[&] { late->setActive(true); }, {"T0", "T2", "T4", "T0'", "T2'", "T4'"}},
        {[&] { t[3]->gameObject().setActive(true); },
         {"T0", "T2", "T3", "T4", "Late", "T0'", "T2'", "T3'", "T4'", "Late'"}},
    };
    for (const Step& s : steps) switcher->next.push_back(s.action);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        ticks.clear();
        runFrame(scene, 1.0f / 60);
        EXPECT_EQ(ticks, steps[i].expected);
    }
}
