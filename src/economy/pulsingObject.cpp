/*
 * Computes the scale afresh from the start scale each frame, so no drift builds up; base 1 swings
 * between 0.97 and 1.03.
 */
#include "economy/pulsingObject.h"

#include <cmath>

#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

void pulsingObject::onStart() { _baseScale = transform().localScale().x; }

void pulsingObject::onFrame() {
    const float s = _baseScale + _amplitude * float(std::sin(double(time().time) * _speed));
    transform().setLocalScale({s, s, s});
}

} // namespace isles
