#pragma once
// A picture shown in the world (an exchange point's resource icon). It only holds the picture; the
// scene renderer draws it facing the camera at the object's place, sized by the object's scale.
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/sceneview/RenderMaterial.h"

namespace isles {

class SceneRenderer;

class SpriteRenderer : public Component {
    ISLES_COMPONENT(SpriteRenderer)
public:
    Sprite* sprite = nullptr;
    RenderMaterial* material = nullptr;  // set: drawn as a plain quad in the material's colour

    ~SpriteRenderer() override;

    void describe(Fields& f) override {
        f("sprite", sprite);
        f("material", material);
    }
    void onEnable() override;
    void onDisable() override;

private:
    friend class SceneRenderer;
    // Kept by the scene renderer while this component is registered with it.
    SceneRenderer* registeredWith_ = nullptr;
};

} // namespace isles
