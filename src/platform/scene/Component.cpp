/*
 * Forwards a component's lookups to its owning object and scene, so `owner_` must be set before
 * any of them is called.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace isles {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
const GameTime& Component::time() const { return owner_->scene().time(); }
Services& Component::services() const { return owner_->scene().services(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored here, so a component not yet created, or on a switched-off
    // object, keeps the setting without the scene being told.
    if (!alive_ || !created_ || !owner_->activeInHierarchy()) return;
    if (enabled) owner_->scene().componentBecameActive(*this);
    else owner_->scene().componentBecameInactive(*this);
}

void Component::startSequence(Sequence sequence) {
    // A switched-off or removed host cannot run sequences; like its waits, the request just ends.
    if (!alive_ || !owner_->activeInHierarchy()) return;
    owner_->scene().sequences().start(*this, std::move(sequence));
}

} // namespace isles
