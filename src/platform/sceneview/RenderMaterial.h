#pragma once
// A material authored in scene data ("type": "Material"): how the surfaces of every renderer that
// names it are drawn. Renderers that share it share one render-world material, so a change made to
// it at run time (a drifting main texture offset, say) shows on all of them at the next frame drawn.
#include <array>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

inline const std::array<std::string_view, 4>& enumNames(ShaderKind) {
    static const std::array<std::string_view, 4> n{"Lit", "Unlit", "Sky", "Water"};
    return n;
}

class RenderMaterial : public Asset {
public:
    static constexpr const char* kTypeName = "Material";
    const char* typeName() const override { return kTypeName; }

    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1.0f};
    glm::vec4 secondaryColor{1.0f};
    std::string texture;  // a procedural texture of the renderer ("water"); empty: plain white
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    bool useVertexColor = true;
    bool transparent = false;

    void describe(Fields& f) override {
        f("shader", shader);
        f("color", color);
        f("secondaryColor", secondaryColor);
        f("texture", texture);
        f("mainTextureOffset", mainTextureOffset);
        f("mainTextureScale", mainTextureScale);
        f("useVertexColor", useVertexColor);
        f("transparent", transparent);
    }
};

} // namespace isles
