#pragma once
// Spins its object about its own up axis at rotateSpeed degrees per second of game time.
#include "platform/scene/Component.h"

namespace isles {

class rotatePlatform : public Component {
    ISLES_COMPONENT(rotatePlatform)
public:
    float rotateSpeed = 0;

    void onFrame() override;
    void describe(Fields& f) override { f("rotateSpeed", rotateSpeed); }
};

} // namespace isles
