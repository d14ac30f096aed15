/*
 * A ball-shaped collider that adds one size, its unscaled radius, to the fields the base collider
 * describes.
 */
#pragma once
#include "platform/scenephysics/Collider.h"

namespace isles {

class SphereCollider : public Collider {
    ISLES_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    void describe(Fields& f) override {
        Collider::describe(f);
        f("radius", radius);
    }

protected:
    ColliderDesc shapeFor(glm::vec3 s) const override;
};

} // namespace isles
