#pragma once
// What draws a RenderWorld: the GL renderer on a window, or the null one for headless runs.
#include <cstdint>

#include "platform/render/Image.h"

namespace isles {

class Camera;
class RenderWorld;

struct RenderStats {
    std::uint32_t drawCalls = 0;
    std::uint32_t instancesDrawn = 0;
    std::uint32_t instancesCulled = 0;
    std::uint32_t triangles = 0;
    std::uint32_t particles = 0;
    std::uint32_t quads = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame seen through camera (its viewport is the frame size in pixels), then drops
    // the frame's quads from world.quads().
    virtual void render(RenderWorld& world, const Camera& camera) = 0;
    // The last frame drawn, rows from the top; false when there is none to read.
    virtual bool readPixels(Image& out) = 0;
    virtual const RenderStats& stats() const = 0;
    virtual bool drawsAnything() const = 0;
};

} // namespace isles
