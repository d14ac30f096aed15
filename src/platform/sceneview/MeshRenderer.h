#pragma once
// Draws one of the procedural models ("tree", "rock", "islandTile", "character", ...) at its
// object's transform, tinted by color. Switching the component off hides the model; a new model
// name takes effect at the next frame drawn. With a material (a "Material" data asset) the model is
// drawn with that instead of its own colours.
#include <string>

#include <glm/vec4.hpp>

#include "platform/render/Handles.h"
#include "platform/scene/Component.h"

namespace isles {

class RenderMaterial;
class SceneRenderer;

class MeshRenderer : public Component {
    ISLES_COMPONENT(MeshRenderer)
public:
    std::string model;
    glm::vec4 color{1, 1, 1, 1};
    RenderMaterial* material = nullptr;

    ~MeshRenderer() override;

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class SceneRenderer;
    // Kept by the scene renderer while this component is registered with it.
    SceneRenderer* registeredWith_ = nullptr;
    InstanceId instance_;
    std::string builtModel_; // the name instance_ was made for
    const RenderMaterial* builtMaterial_ = nullptr; // the material asset instance_ was made with
    MaterialId material_;
    glm::vec4 materialColor_{-1.0f};
};

} // namespace isles
