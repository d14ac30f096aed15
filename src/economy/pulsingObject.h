#pragma once
// A size pulse for any object: while enabled, the uniform scale swings around the object's x scale
// at start, on the game clock. Disabling it leaves the scale where the last frame put it.
#include "platform/scene/Component.h"

namespace isles {

class pulsingObject : public Component {
    ISLES_COMPONENT(pulsingObject)
    float _baseScale = 1;

public:
    float _amplitude = 0.03f;
    float _speed = 4.5f;  // radians per game second

    float baseScale() const { return _baseScale; }

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override {
        f("_amplitude", _amplitude);
        f("_speed", _speed);
    }
};

} // namespace isles
