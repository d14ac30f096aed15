/*
 * Runs alpha, fill and position tweens side by side on three components of one object, advancing
 * them with runFrame. It checks them halfway, then kills those of one component and lets the rest
 * finish.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

using namespace isles;

TEST(UITweens, AlphaFillAndAnchoredPositionFollowTheClock) {
    Scene scene;
    GameObject* o = scene.createObject("bar");
    auto* image = o->addComponent<UIImage>();
    auto* rect = o->addComponent<UIRect>();
    auto* label = o->addComponent<RichTextLabel>();
    Tweens& t = tweensOf(scene);
    tweenAlpha(t, *image, 0.0f, 0.5f).setEase(Ease::Linear);
    tweenAlpha(t, *label, 0.5f, 0.5f).setEase(Ease::Linear);
    image->fillAmount = 0;
    tweenFill(t, *image, 1.0f, 0.5f).setEase(Ease::Linear);
    tweenAnchoredPosition(t, *rect, {100, 50}, 0.5f).setEase(Ease::Linear);
    // 15 of the 30 frames in 0.5 s: the label's alpha, going from 1 to 0.5, stands at 0.75.
    for (int i = 0; i < 15; ++i) runFrame(scene, 1.0f / 60.0f);  // a quarter second
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(label->color.a, 0.75f, 1e-3);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 1e-2);
    // The component is the key, so tweens on the label and rect of the same object run on.
    t.kill(image);  // stops alpha and fill, leaves the others
    for (int i = 0; i < 30; ++i) runFrame(scene, 1.0f / 60.0f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3);
    EXPECT_NEAR(label->color.a, 0.5f, 1e-6);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, 50));
}
