#pragma once
// The shared "jump in size" effect: an object snaps to bumpScale and eases back to scale 1. A bump
// still running is cut off and started again, so the scale never builds up.
#include "platform/scene/Component.h"

namespace isles {

class ObjectBump : public Component {
    ISLES_COMPONENT(ObjectBump)
public:
    float bumpScale = 0;
    float bumpTime = 0;  // seconds back to scale 1

    void Bump(Transform& transformToBump);

    void describe(Fields& f) override;
};

} // namespace isles
