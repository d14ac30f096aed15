#pragma once
// The sun of a scene: it shines along its object's forward axis. Scene data calls it
// "DirectionalLight" (the C++ name of the renderer's light struct is taken).
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace isles {

class SceneRenderer;

class SceneLight : public Component {
public:
    static constexpr const char* kTypeName = "DirectionalLight";
    const char* typeName() const override { return kTypeName; }

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1;

    ~SceneLight() override;

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class SceneRenderer;
    SceneRenderer* registeredWith_ = nullptr;
};

} // namespace isles
