/*
 * Draws nothing: rendering only empties the world's quads and counts the frame, and readPixels
 * always fails.
 */
#include "platform/render/NullRenderer.h"

#include "platform/render/RenderWorld.h"

namespace isles {

void NullRenderer::render(RenderWorld& world, const Camera&) {
    world.quads().clear();
    frames_++;
}

bool NullRenderer::readPixels(Image& out) {
    out = Image();
    return false;
}

} // namespace isles
