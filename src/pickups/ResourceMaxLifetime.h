#pragma once
// Removes its object `maxLifetime` game seconds after the object's first frame. Never put it on a
// pooled blank: pieces are never destroyed.
#include "platform/scene/Component.h"

namespace isles {

class ResourceMaxLifetime : public Component {
    ISLES_COMPONENT(ResourceMaxLifetime)
public:
    int maxLifetime = 0;  // seconds

    void onStart() override;
    void describe(Fields& f) override { f("maxLifetime", maxLifetime); }

private:
    Sequence DestroyAfterLifetime();
};

} // namespace isles
