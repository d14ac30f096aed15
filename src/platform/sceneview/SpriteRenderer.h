#pragma once
// A picture shown in the world (an exchange point's resource icon). It only holds the picture; the
// renderer draws it facing the camera at the object's place.
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace isles {

class SpriteRenderer : public Component {
    ISLES_COMPONENT(SpriteRenderer)
public:
    Sprite* sprite = nullptr;

    void describe(Fields& f) override { f("sprite", sprite); }
};

} // namespace isles
