// HUD labels: inline pictures from the label's set, and text that takes its rectangle's scale.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIRect.h"

namespace isles {
namespace {

constexpr int kW = 400, kH = 400;

struct LabelScene {
    Scene scene;
    Sprite wood;
    RichTextLabel* label;
    GameObject* object;
    LabelScene() {
        wood.name = "Wood";
        wood.setPath("icons/Wood.png");
        object = scene.createObject("Label");
        object->addComponent<UIRect>()->sizeDelta = {300, 100};
        label = object->addComponent<RichTextLabel>();
        label->spriteSet = {&wood};
    }
    // The returned reference is to the renderer's own list, which the next call empties and
    // refills, so take what you need from it before drawing again.
    const std::vector<QuadRecord>& draw(const char* text) {
        label->text = text;
        SceneRenderer& sr = scene.system<SceneRenderer>();
        // Quads from an earlier draw would otherwise still be in the list and be counted with the
        // new ones.
        sr.world().quads().clear();
        sr.sync(kW, kH);
        return sr.world().quads().screenQuads();
    }
};

// Spans from the leftmost edge to the rightmost, whatever the quad order. An empty list leaves the
// starting values and gives -2e9, so check for emptiness first.
float width(const std::vector<QuadRecord>& quads) {
    float lo = 1e9f, hi = -1e9f;
    for (auto& q : quads) {
        lo = std::min(lo, q.quad.rect.x);
        hi = std::max(hi, q.quad.rect.x + q.quad.rect.width);
    }
    return hi - lo;
}

} // namespace

TEST(LabelPictures, SpritesFromTheSetShowAndUnknownIndicesDoNot) {
    LabelScene s;
    // Each character makes one quad, so "10" gives two and a picture that is found adds a third.
    EXPECT_EQ(s.draw("10").size(), 2u);
    EXPECT_EQ(s.draw("10 <sprite=0>").size(), 3u);
    EXPECT_EQ(s.draw("10 <sprite=1>").size(), 2u);  // the set has no picture 1
}

TEST(LabelPictures, TextTakesItsRectanglesScale) {
    LabelScene s;
    const float full = width(s.draw("1234"));
    s.object->transform().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(width(s.draw("1234")), full / 2, 0.5f);
    s.object->transform().setLocalScale({0, 0, 1});
    EXPECT_TRUE(s.draw("1234").empty());
}

} // namespace isles
