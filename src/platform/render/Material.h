#pragma once
// How a surface is drawn. Materials live in a RenderWorld; every renderer that lists one shares
// its values, so changing a material (say its main texture offset) changes all of them at once.
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Handles.h"

namespace isles {

enum class ShaderKind {
    Lit,   // vertex colour x tint x texture, sun + sky/ground ambient, distance fog
    Unlit, // vertex colour x tint x texture
    Sky,   // gradient dome: zenith = color, horizon = secondaryColor, sun from the global values
    Water, // drifting ripple texture over color (shallow) and secondaryColor (deep)
};

struct Material {
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1.0f};          // tint; alpha is the opacity of transparent materials
    glm::vec4 secondaryColor{1.0f}; // sky horizon, deep water
    TextureId mainTexture;          // none = plain white
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    bool transparent = false;       // alpha-blended after the opaque world, without depth writes
    bool useVertexColor = true;     // off: the tint alone colours the surface (one-material paint jobs)
};

} // namespace isles
