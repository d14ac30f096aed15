/*
 * Collects the island sets once per scene, then polls them each frame and stamps the time a set is
 * first seen active. A stamped entry is not looked at again, so switching off later changes
 * neither its time nor the count.
 */
#include "app/UnlockLog.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "progression/BumpUnlockedObject.h"

namespace isles {

void UnlockLog::afterFrame(Scene& scene) {
    if (scene_ != &scene) {
        scene_ = &scene;
        entries_.clear();
        on_ = 0;
        for (BumpUnlockedObject* b : scene.findAll<BumpUnlockedObject>(true)) {
            GameObject* top = &b->gameObject();
            while (top->parent()) top = top->parent();
            // Several effects can share one top-level object; it gets a single entry.
            if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.set == top; }))
                entries_.push_back(Entry{top->name(), top});
        }
    }
    if (on_ == int(entries_.size())) return;
    const bool starting = scene.time().frameCount <= 1;
    for (Entry& e : entries_) {
        if (e.at >= 0 || !e.set->alive() || !e.set->activeSelf()) continue;
        e.at = starting ? 0.0 : double(scene.time().time);
        ++on_;
    }
}

} // namespace isles
