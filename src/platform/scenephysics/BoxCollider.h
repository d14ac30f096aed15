/*
 * A box given by its full edge lengths per axis, which shapeFor scales and halves into half
 * extents.
 */
#pragma once
#include "platform/scenephysics/Collider.h"

namespace isles {

class BoxCollider : public Collider {
    ISLES_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1.0f};

    void describe(Fields& f) override {
        Collider::describe(f);
        f("size", size);
    }

protected:
    ColliderDesc shapeFor(glm::vec3 s) const override;
};

} // namespace isles
