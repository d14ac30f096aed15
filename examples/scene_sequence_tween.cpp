// Example: a scene read from JSON, with a component of our own, a delayed sequence and a tween.
//
// A "Beacon" component is registered under its type name, so scene data can place it and set its
// fields. When the scene starts, the beacon waits (a sequence on the game clock), then grows
// (a tween), then reports. The example checks what happened and exits 0, so ctest runs it.
//
//     build/test/examples/example_scene_sequence_tween
#include <cstdio>

#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"
#include "platform/tween/Tweens.h"

using namespace isles;

// 1. A component: its fields are described once, for the loader (and the report, and any editor).
class Beacon : public Component {
    ISLES_COMPONENT(Beacon)
public:
    float delay = 1.0f;     // seconds before it lights up
    float grownScale = 2.0f;
    bool lit = false;

    void describe(Fields& f) override {
        f("delay", delay);
        f("grownScale", grownScale);
    }

    // 2. onStart runs once, before the component's first frame; it starts a sequence.
    void onStart() override { startSequence(LightUp()); }

private:
    // 3. A sequence reads like the steps it takes: wait on the game clock, then start a tween.
    //    It ends by itself when its object is switched off or removed.
    Sequence LightUp() {
        co_await wait(delay);
        // 4. A tween: the object's scale goes to grownScale over half a second, eased; the callback
        //    runs when it completes.
        tweensOf(scene())
            .scale(transform(), grownScale, 0.5f)
            .setEase(Ease::OutBack)
            .onComplete([this] { lit = true; });
    }
};

// 5. Scene data: usually a file under assets/scenes/; here the text itself.
const char* kScene = R"({
  "objects": [
    { "name": "Harbour", "children": [
      { "name": "Beacon", "position": [0, 3, 0],
        "components": [ { "type": "Beacon", "delay": 0.25, "grownScale": 1.5 } ] }
    ] }
  ]
})";

int main() {
    ComponentRegistry registry;
    registry.add<Beacon>();
    AssetLibrary assets(ISLES_ASSETS_DIR, registry);
    Scene scene("example");

    // A broken scene is never a crash: the result names the file, the object, the component and
    // the field.
    const LoadResult loaded = loadSceneText(scene, assets, kScene, "example scene");
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s", loaded.message().c_str());
        return 1;
    }

    // 6. The frame driver runs the frame phases in their fixed order (see platform/runtime/Frame.h).
    Beacon* beacon = scene.findFirst<Beacon>();
    for (int frame = 0; frame < 60; ++frame) runFrame(scene, 1.0f / 60);

    const float scale = beacon->transform().localScale().x;
    std::printf("after %.2f s the beacon is %s at scale %.2f\n", scene.time().time, beacon->lit ? "lit" : "dark", scale);
    return beacon->lit && scale > 1.49f && scale < 1.51f ? 0 : 1;
}
