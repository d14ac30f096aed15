#pragma once
// The OpenGL ES 3.0 renderer. Needs a current GL context (see platform/window/Window.h).
// Instances are drawn instanced, one call per (material, mesh, sub-mesh) batch; flat-shaded meshes
// go up packed (platform/render/FlatPacking.h) and draw with flat-shaded programs. Particles,
// world quads and UI quads go out in one call per run, each run binding up to eight textures.
// Offscreen mode draws into its own framebuffer (multisampled when asked) of the camera's
// viewport size: screenshots then do not depend on the window being shown or its size.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlProgram.h"

namespace isles {

struct MeshData;
struct TextureEntry;

struct RendererSettings {
    bool desktopGl = false; // the context is desktop GL 3.3 core: swap the shader version line
    bool offscreen = false;
    int samples = 4;        // multisampling of the offscreen framebuffer; 0 = off
};

class GlRenderer final : public Renderer {
public:
    // Null with the reason (a shader log, a missing feature) in error.
    static std::unique_ptr<GlRenderer> create(const RendererSettings& settings, std::string* error = nullptr);
    ~GlRenderer() override;

    void render(RenderWorld& world, const Camera& camera) override;
    // Reads the frame just drawn: call before the window swaps its buffers.
    bool readPixels(Image& out) override;
    const RenderStats& stats() const override { return stats_; }
    bool drawsAnything() const override { return true; }
    const DrawList& drawList() const { return drawList_; }

private:
    // The Flat programs draw meshes packed by packFlatShaded.
    enum Prog { Lit, Unlit, Water, Sky, Quad, LitFlat, UnlitFlat, WaterFlat, ProgCount };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        bool flat = false;
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint32_t version = 0;
    };

    GlRenderer() = default;
    bool init(const RendererSettings& settings, std::string* error);
    void releaseWorldResources();
    void syncResources(const RenderWorld& world);
    void uploadMesh(const MeshData& data, GpuMesh& gpu);
    void uploadTexture(const TextureEntry& entry, GpuTexture& gpu);
    bool prepareTarget(int width, int height);
    void resolveTarget();
    GlProgram& useProgram(Prog p, const RenderWorld& world, const Camera& camera);
    void drawBatches(const RenderWorld& world, const Camera& camera);
    void uploadFrame(); // the frame's instance matrices and quad vertices
    void drawQuads(const std::vector<QuadRun>& runs, GLuint vao, const glm::mat4& viewProj);
    GLuint textureFor(TextureId id, GLuint fallback) const;
    void ensureQuadIndices(std::size_t quads);

    RendererSettings settings_;
    GlProgram programs_[ProgCount];
    std::uint64_t worldSerial_ = 0;
    std::vector<GpuMesh> meshes_;
    std::vector<GpuTexture> textures_;
    GLuint whiteTexture_ = 0;
    GLuint dotTexture_ = 0;
    GLuint instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    GLuint quadIbo_ = 0;
    std::size_t quadIndexCapacity_ = 0; // in quads
    GLuint worldQuadVao_ = 0, worldQuadVbo_ = 0;
    GLuint uiQuadVao_ = 0, uiQuadVbo_ = 0;
    std::size_t worldQuadCapacity_ = 0, uiQuadCapacity_ = 0; // in bytes

    // Offscreen target: drawn into msFbo_ (when multisampled) and resolved into fbo_.
    GLuint fbo_ = 0, colorRbo_ = 0, depthRbo_ = 0;
    GLuint msFbo_ = 0, msColorRbo_ = 0, msDepthRbo_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool hasFrame_ = false;

    DrawList drawList_;
    RenderStats stats_;
    std::uint64_t frame_ = 0;
    int activeProgram_ = -1;
};

} // namespace isles
