/*
 * Both directions run one scale tween on the panel, which first ends the tweens still running on
 * it, so quick changes of direction do not compete.
 */
#include "economy/ShowUI.h"

#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace isles {

void ShowUI::Show() { scaleTo(1); }

void ShowUI::Hide() { scaleTo(0); }

void ShowUI::scaleTo(float scale) {
    // Without a panel both calls do nothing; checkData reports that case.
    if (!shopUI) return;
    Tweens& tweens = tweensOf(scene());
    Transform& panel = shopUI->transform();
    tweens.kill(&panel);  // walking out while it still grows shrinks it from where it is
    tweens.scale(panel, scale, time).setEase(ease);
}

void ShowUI::checkData(DataCheck& check) {
    if (!shopUI) check.error("shopUI", "is not set: the zone has no panel to show");
}

void ShowUI::describe(Fields& f) {
    f("shopUI", shopUI);
    f("time", time);
    f("ease", ease);
}

} // namespace isles
