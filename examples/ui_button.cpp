// Example: a UI panel with a button bound to an operation. A component lists the public operations
// scene data may call by name; a UIButton on the panel names the component and the operation, and a
// press (pointer down and up inside the button's rectangle) calls it. Here the pointer is scripted.
//
//     build/test/examples/example_ui_button
#include <cstdio>
#include <string>

#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

using namespace isles;

// A tally that a button adds to; it shows its count in a label.
class Tally : public Component {
    ISLES_COMPONENT(Tally)
public:
    RichTextLabel* label = nullptr;
    int count = 0;

    void describe(Fields& f) override { f("label", label); }
    // The operations a binding may name: "Add" with a whole-number argument, "Reset" with none.
    void operations(Operations& o) override {
        o("Add", [this](int n) { show(count + n); });
        o("Reset", [this] { show(0); });
    }

private:
    void show(int n) {
        count = n;
        if (label) label->text = std::to_string(n);
    }
};

// The panel at the bottom centre of the screen: a backdrop, the count and a button below it.
// UIRect places each rectangle by anchors in its parent, an anchored position and a size.
const char* kPanel = R"({
  "objects": [
    { "name": "Canvas", "components": [
        { "type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
      "children": [
      { "name": "Panel",
        "components": [
          { "type": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "anchoredPosition": [0, 200], "sizeDelta": [300, 300] },
          { "type": "UIImage", "color": [0.1, 0.1, 0.1, 0.8] },
          { "type": "Tally", "label": "Count:RichTextLabel" } ],
        "children": [
          { "name": "Count", "components": [
              { "type": "UIRect", "anchoredPosition": [0, 60], "sizeDelta": [200, 80] },
              { "type": "RichTextLabel", "text": "0" } ] },
          { "name": "AddFive", "components": [
              { "type": "UIRect", "anchoredPosition": [0, -70], "sizeDelta": [200, 80] },
              { "type": "UIImage", "color": [0.2, 0.7, 0.3, 1] },
              { "type": "UIButton", "target": "..:Tally", "operation": "Add", "argument": "5" } ] }
        ] }
    ] }
  ]
})";

int main() {
    ComponentRegistry registry;
    registry.add<UIRect>();
    registry.add<UIImage>();
    registry.add<RichTextLabel>();
    registry.add<UIButton>();
    registry.add<Tally>();
    AssetLibrary assets(ISLES_ASSETS_DIR, registry);

    // Input reads a backend: the window's in the game, a script here. The screen is 540 x 1170.
    ScriptedInputBackend pointer;
    Input input(pointer, {540, 1170});
    Services services;
    services.input = &input;
    Scene scene("example", services);
    const LoadResult loaded = loadSceneText(scene, assets, kPanel, "panel");
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s", loaded.message().c_str());
        return 1;
    }

    auto frame = [&] { runFrame(scene, 1.0f / 60); };
    frame();
    // The panel's centre sits 200 above the bottom centre of the screen, at (270, 200); the button
    // is 70 below that, 200 x 80: x 170..370, y 90..170.
    for (int tap = 0; tap < 2; ++tap) {
        pointer.push(InputEvent::down({270, 130}));
        frame();
        pointer.push(InputEvent::up());
        frame();
    }
    // A press that starts on the button but ends off it calls nothing.
    pointer.push(InputEvent::down({270, 130}));
    frame();
    pointer.push(InputEvent::move({270, 900}));
    pointer.push(InputEvent::up());
    frame();

    const auto* label = scene.findObject("/Canvas/Panel/Count")->getComponent<RichTextLabel>();
    std::printf("the count shows %s\n", label->text.c_str());
    return label->text == "10" ? 0 : 1;
}
