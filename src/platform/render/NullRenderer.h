#pragma once
// The renderer of headless runs: no GL at all. It keeps the frame's quads from piling up.
#include "platform/render/Renderer.h"

namespace isles {

class NullRenderer final : public Renderer {
public:
    void render(RenderWorld& world, const Camera& camera) override;
    bool readPixels(Image& out) override;
    const RenderStats& stats() const override { return stats_; }
    bool drawsAnything() const override { return false; }
    std::uint64_t framesRendered() const { return frames_; }

private:
    RenderStats stats_;
    std::uint64_t frames_ = 0;
};

} // namespace isles
