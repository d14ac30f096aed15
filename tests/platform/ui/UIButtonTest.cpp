/*
 * Feeds scripted pointer events through a scene and checks what a button and a slider make of
 * them. Events wait in the backend until runFrame, so the pointer tests build their UI, run a
 * frame to start it, then push events and run another frame before looking at the result. The
 * button reaches its target by operation name, and Shop records the calls for comparison.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/UIRect.h"

using namespace isles;

namespace {

struct Shop : Component {
    ISLES_COMPONENT(Shop)
public:
    std::vector<std::string> calls;
    void operations(Operations& o) override {
        o("SellAll", [this] { calls.push_back("SellAll"); });
        o("Sell", [this](std::string_view type) { calls.push_back("Sell " + std::string(type)); });
    }
};

class UIButtonTest : public ::testing::Test {
protected:
    ScriptedInputBackend backend;
    Input input{backend, {500, 1000}};
    // The services hold a pointer to input, so backend and input are declared before scene:
    // members are constructed in this order and destroyed in reverse.
    Scene scene{"ui", [this] {
                    Services s;
                    s.input = &input;
                    return s;
                }()};
    Shop* shop = scene.createObject("Shop")->addComponent<Shop>();

    UIButton* button(const char* op, const char* arg = "") {
        scene.beginCreation();
        GameObject* o = scene.createObject("Button");
        auto* r = o->addComponent<UIRect>();
        r->anchoredPosition = {0, 0};  // centred: x 200..300, y 450..550
        r->sizeDelta = {100, 100};
        auto* b = o->addComponent<UIButton>();
        b->target = shop;
        b->operation = op;
        b->argument = arg;
        scene.endCreation();
        return b;
    }
    // Press and release fall in separate frames; the move is queued ahead of the up because the up
    // event is given no position of its own.
    void tap(glm::vec2 down, glm::vec2 up) {
        backend.push(InputEvent::down(down));
        runFrame(scene, 1 / 60.f);
        backend.push(InputEvent::move(up));
        backend.push(InputEvent::up());
        runFrame(scene, 1 / 60.f);
    }
};

} // namespace

TEST_F(UIButtonTest, APressInsideCallsTheBoundOperation) {
    button("Sell", "Wood");
    runFrame(scene, 1 / 60.f);
    tap({250, 500}, {260, 510});
    tap({250, 500}, {400, 900});  // released outside: no press
    tap({10, 10}, {250, 500});    // went down outside: no press
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"Sell Wood"}));
    // Called directly and after the comparison above, since a successful SellAll adds to calls as
    // well; an unregistered name returns false.
    EXPECT_TRUE(invokeOperation(*shop, "SellAll"));
    EXPECT_FALSE(invokeOperation(*shop, "Buy"));
}

TEST_F(UIButtonTest, AnUnknownOperationIsAnErrorLineAtStart) {
    LogCapture log;
    button("SelAll");
    runFrame(scene, 1 / 60.f);
    EXPECT_TRUE(log.contains("button /Button: Shop has no operation \"SelAll\"")) << (log.lines().empty() ? "" : log.lines()[0].text);
}

#include "platform/sceneview/UISliderInput.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"

TEST_F(UIButtonTest, DraggingASliderSetsItsValueAcrossItsRectangle) {
    scene.beginCreation();
    GameObject* o = scene.createObject("Slider");
    auto* r = o->addComponent<UIRect>();
    r->sizeDelta = {200, 40};  // centred: x 150..350
    auto* slider = o->addComponent<UISlider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    auto* fill = o->addComponent<UIImage>();
    o->addComponent<UISliderInput>()->fill = fill;
    scene.endCreation();
    runFrame(scene, 1 / 60.f);
    // x = 200 is 50 of 200 units from the left edge at 150, so the value becomes 10 + 0.25 * (20 -
    // 10) = 12.5.
    backend.push(InputEvent::down({200, 500}));  // a quarter of the way
    runFrame(scene, 1 / 60.f);
    EXPECT_FLOAT_EQ(slider->value, 12.5f);
    // The drag began inside, so it keeps hold of the slider although 600 lies past the right edge
    // at 350.
    backend.push(InputEvent::move({600, 500}));  // beyond the end: held at the maximum
    runFrame(scene, 1 / 60.f);
    EXPECT_FLOAT_EQ(slider->value, 20);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    backend.push(InputEvent::up());
    runFrame(scene, 1 / 60.f);
    backend.push(InputEvent::down({100, 500}));  // outside: no change
    runFrame(scene, 1 / 60.f);
    EXPECT_FLOAT_EQ(slider->value, 20);
}
