/*
 * Collects an object's renderers once in Setup and from then on switches them as a group, with
 * isShown recording the last switch. It makes no distance decision itself: through follow_ it
 * tells the owner of the culling when it is enabled or disabled, naming its slot.
 */
#include "view/HideThisIfIsFarFromPlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/sceneview/MeshRenderer.h"
#include "view/HideObjectsFarFromPlayer.h"

namespace isles {

void HideThisIfIsFarFromPlayer::Setup() {
    constexpr bool includeInactive = true;
    // A renderer inactive now may be activated later, so it must be in the list to follow the
    // switch.
    meshRenderers = gameObject().getComponentsInChildren<MeshRenderer>(includeInactive);
    skinnedMeshRenderers.clear();
    Hide();
}

void HideThisIfIsFarFromPlayer::Show() {
    isShown = true;
    switchRenderers(true);
}

void HideThisIfIsFarFromPlayer::Hide() {
    isShown = false;
    switchRenderers(false);
}

void HideThisIfIsFarFromPlayer::switchRenderers(bool on) {
    for (auto* list : {&meshRenderers, &skinnedMeshRenderers})
        for (MeshRenderer* r : *list)
            if (r->alive() && r->gameObject().alive()) r->setEnabled(on);
}

void HideThisIfIsFarFromPlayer::onEnable() {
    // Until follow_ is set, or while it has no owner, there is nobody to tell.
    if (follow_ && follow_->owner) follow_->owner->Woke(followSlot_, *this);
}

void HideThisIfIsFarFromPlayer::onDisable() {
    if (follow_ && follow_->owner) follow_->owner->WentOff(followSlot_, *this);
}

void HideThisIfIsFarFromPlayer::describe(Fields& f) {
    f("meshRenderers", meshRenderers);
    f("skinnedMeshRenderers", skinnedMeshRenderers);
    f("ObjectVisibilityWidth", ObjectVisibilityWidth);
    f("ObjectVisibilityHeight", ObjectVisibilityHeight);
    f("isShown", isShown);
}

} // namespace isles
