/*
 * Grows or shrinks one panel by tweening the scale of its own transform, after writing the two
 * labels when it is shown. Both directions first drop whatever tween is running on that transform,
 * so the latest call decides the final scale.
 */
#include "hud/UIinfo.h"

#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichTextLabel.h"

namespace isles {

void UIinfo::Show(const std::string& title, const std::string& infoText) {
    if (UIinfoTitle) UIinfoTitle->setText(title);
    if (UIinfoText) UIinfoText->setText(infoText);
    Tweens& tweens = tweensOf(scene());
    // Without this, a shrink still in flight would keep writing the same scale as the growth
    // below.
    tweens.kill(&transform());
    tweens.scale(transform(), 1.0f, ShowTime).setEase(ShowEase);
}

void UIinfo::Hide() {
    Tweens& tweens = tweensOf(scene());
    tweens.kill(&transform());
    tweens.scale(transform(), 0.0f, HideTime).setEase(HideEase);
}

void UIinfo::describe(Fields& f) {
    f("UIinfoTitle", UIinfoTitle);
    f("UIinfoText", UIinfoText);
    f("ShowTime", ShowTime);
    f("ShowEase", ShowEase);
    f("HideTime", HideTime);
    f("HideEase", HideEase);
}

void UIinfo::operations(Operations& o) { o("Hide", [this] { Hide(); }); }

} // namespace isles
