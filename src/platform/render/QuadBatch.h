#pragma once
// Immediate quads for one frame: UI in screen pixels (origin bottom-left), quads in a world
// plane, and billboards that face the camera. A text renderer feeds glyphs through the same calls.
// Quads are drawn in the order given, after the 3D world, and dropped once drawn.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Handles.h"

namespace isles {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// uv rectangle as (u0, v0, u1, v1); v grows upwards like the screen.
inline constexpr glm::vec4 kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

enum class FillMode {
    None,
    Horizontal, // the left `fillAmount` part of the quad
    Radial,     // a pie of `fillAmount` x 360 degrees, clockwise from the top
};

struct UiQuad {
    Rect rect;
    glm::vec4 uv = kFullUv;
    glm::vec4 color{1.0f};
    TextureId texture; // none = plain white
    FillMode fill = FillMode::None;
    float fillAmount = 1.0f;
};

struct QuadRecord {
    enum class Space { Screen, World, Billboard } space = Space::Screen;
    glm::mat4 transform{1.0f}; // World: the plane's frame; Billboard: translation = anchor
    UiQuad quad;
    bool scissor = false;
    glm::ivec4 scissorRect{0}; // x, y, width, height in pixels
};

class QuadBatch {
public:
    void drawUi(const UiQuad& quad);
    void drawQuad(const Rect& screenRect, const glm::vec4& uv, const glm::vec4& color, TextureId texture = {});
    // A quad on the local XY plane of transform (a world-space sprite or a label glyph).
    void drawQuad(const glm::mat4& worldTransform, const Rect& localRect, const glm::vec4& uv, const glm::vec4& color,
                  TextureId texture = {});
    // A quad that faces the camera; rect is measured from anchor along the camera's right and up.
    void drawBillboard(const glm::vec3& anchor, const Rect& rect, const glm::vec4& uv, const glm::vec4& color,
                       TextureId texture = {});

    // Clips the UI quads that follow to a screen rectangle (pixels, bottom-left origin).
    void setScissor(const glm::ivec4& rect);
    void clearScissor();

    void clear();
    const std::vector<QuadRecord>& screenQuads() const { return screen_; }
    const std::vector<QuadRecord>& worldQuads() const { return world_; }

private:
    std::vector<QuadRecord> screen_;
    std::vector<QuadRecord> world_;
    bool scissor_ = false;
    glm::ivec4 scissorRect_{0};
};

} // namespace isles
