/*
 * Queues quads in two lists, screen quads in one, world quads and billboards in the other, each in
 * call order. The clip state is copied into a UI quad as it is added, so a later setScissor or
 * clearScissor leaves queued quads alone.
 */
#include "platform/render/QuadBatch.h"

namespace isles {

void QuadBatch::drawUi(const UiQuad& quad) {
    QuadRecord r;
    r.space = QuadRecord::Space::Screen;
    r.quad = quad;
    r.scissor = scissor_;
    r.scissorRect = scissorRect_;
    screen_.push_back(r);
}

void QuadBatch::drawQuad(const Rect& screenRect, const glm::vec4& uv, const glm::vec4& color, TextureId texture) {
    drawUi(UiQuad{screenRect, uv, color, texture, FillMode::None, 1.0f});
}

void QuadBatch::drawQuad(const glm::mat4& worldTransform, const Rect& localRect, const glm::vec4& uv,
                         const glm::vec4& color, TextureId texture) {
    QuadRecord r;
    r.space = QuadRecord::Space::World;
    r.transform = worldTransform;
    r.quad = UiQuad{localRect, uv, color, texture, FillMode::None, 1.0f};
    world_.push_back(r);
}

void QuadBatch::drawBillboard(const glm::vec3& anchor, const Rect& rect, const glm::vec4& uv, const glm::vec4& color,
                              TextureId texture) {
    QuadRecord r;
    r.space = QuadRecord::Space::Billboard;
    // Only the translation column is set; the rest stays identity.
    r.transform[3] = glm::vec4(anchor, 1.0f);
    r.quad = UiQuad{rect, uv, color, texture, FillMode::None, 1.0f};
    world_.push_back(r);
}

void QuadBatch::setScissor(const glm::ivec4& rect) {
    scissor_ = true;
    scissorRect_ = rect;
}

void QuadBatch::clearScissor() { scissor_ = false; }

void QuadBatch::clear() {
    screen_.clear();
    world_.clear();
    // Turning the clip off keeps one left on in this frame from cutting the next frame's UI.
    scissor_ = false;
}

} // namespace isles
