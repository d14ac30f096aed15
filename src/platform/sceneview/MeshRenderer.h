#pragma once
// Draws a model of the catalog (see ModelCatalog.h) at its object's transform, tinted by color.
// Switching the component off hides the model; a new model name takes effect at the next frame
// drawn. With a material (a "Material" data asset) the model is drawn with that instead of its own
// colours.
//
// attachTo "RightHand" puts the model in the right hand of the posed figure of the nearest Animator
// above it (a tool the character holds; the one switched on shows), instead of at its own place;
// without such a figure it is drawn at its own place.
#include <array>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/render/Handles.h"
#include "platform/scene/Component.h"

namespace isles {

class RenderMaterial;
class SceneRenderer;

enum class MeshAttachment { None, RightHand };
inline const std::array<std::string_view, 2>& enumNames(MeshAttachment) {
    static const std::array<std::string_view, 2> n{"None", "RightHand"};
    return n;
}

class MeshRenderer : public Component {
    ISLES_COMPONENT(MeshRenderer)
public:
    std::string model;
    glm::vec4 color{1, 1, 1, 1};
    RenderMaterial* material = nullptr;
    MeshAttachment attachTo = MeshAttachment::None;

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
    MeshAttachment builtAttach_ = MeshAttachment::None;
    const RenderMaterial* builtMaterial_ = nullptr; // the material asset instance_ was made with
    MaterialId material_;
    glm::vec4 materialColor_{-1.0f};
};

} // namespace isles
