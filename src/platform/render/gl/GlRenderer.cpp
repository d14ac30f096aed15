/*
 * Draws a RenderWorld through a Camera with OpenGL, to the window or to an offscreen target.
 * render() brings meshes and textures up to date, builds the draw list, picks the target and
 * uploads the frame's matrices and quads. It then draws mesh batches, world quads and UI quads in
 * that order, and resolves multisampling. The steps share GL state and the cached activeProgram_,
 * so their order matters. readPixels() afterwards returns the last finished frame. A current GL
 * context is needed throughout, including for destruction.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/render/FlatPacking.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlShaders.h"

namespace isles {
namespace {

// The layout of mesh vertices in GL buffers. Colour is cut to four bytes, and the attribute setup
// in uploadMesh() takes its offsets from this struct.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 color;
    glm::vec2 uv;
};

// An instance matrix fills four attribute locations, one per column: 4, 5, 6 and 7.
constexpr GLuint kInstanceLocation = 4;

// While a buffer is bound, GL reads the pointer argument of attribute and index calls as a byte
// offset into it.
void* offsetPtr(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Leaves the new texture bound on the active unit. The unsmoothed branch must set a minifying
// filter without mipmaps: GL's default one expects a mipmap chain, and the texture would count as
// incomplete.
GLuint makeTexture(int w, int h, const std::uint8_t* rgba, bool repeat, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return id;
}

// Rows from the top, as images are kept, to rows from the bottom, as GL reads them: v then
// grows upwards with the picture the right way up.
std::vector<std::uint8_t> flipRows(const Image& img) {
    std::vector<std::uint8_t> out(img.pixels.size());
    const std::size_t row = std::size_t(img.width) * 4;
    for (int y = 0; y < img.height; ++y) {
        std::memcpy(&out[std::size_t(img.height - 1 - y) * row], &img.pixels[std::size_t(y) * row], row);
    }
    return out;
}

// Per-frame data goes up into a fresh store (so the driver need not wait for last frame's draws)
// in pieces no larger than this. A threaded driver (Mesa's GL threading) copies a small
// glBufferSubData into its command queue, but stops the game's thread until everything queued has
// run for a large one, and for a glBufferData carrying data.
constexpr std::size_t kUploadPiece = 2048;

// The buffer must already be bound to target. Capacity at least doubles when it grows: with 3000
// held and 5000 needed it becomes 6000, and the data goes up in pieces of 2048, 2048 and 904
// bytes. With zero bytes the store is renewed and nothing is copied.
void streamUpload(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t at = 0; at < bytes; at += kUploadPiece) {
        glBufferSubData(target, GLintptr(at), GLsizeiptr(std::min(kUploadPiece, bytes - at)), p + at);
    }
}

// The VAO remembers the buffer names, not their contents, so later uploads into the same buffers
// need no new setup. GL_TRUE for colour maps bytes 0 to 255 onto 0 to 1.
void setupQuadVao(GLuint vao, GLuint vbo, GLuint ibo) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetPtr(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(QuadVertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(QuadVertex, fill)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(QuadVertex, slot)));
    glBindVertexArray(0);
}

} // namespace

// Returns null when any step of init() fails; the half-built renderer is then destroyed on the way
// out.
std::unique_ptr<GlRenderer> GlRenderer::create(const RendererSettings& settings, std::string* error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->init(settings, error)) return nullptr;
    return r;
}

bool GlRenderer::init(const RendererSettings& settings, std::string* error) {
    settings_ = settings;
    const bool desktop = settings.desktopGl;
    if (!programs_[Lit].build(glsl::kMeshVertex, glsl::kLitFragment, desktop, "lit", error)) return false;
    if (!programs_[Unlit].build(glsl::kMeshVertex, glsl::kUnlitFragment, desktop, "unlit", error)) return false;
    if (!programs_[Water].build(glsl::kMeshVertex, glsl::kWaterFragment, desktop, "water", error)) return false;
    if (!programs_[Sky].build(glsl::kSkyVertex, glsl::kSkyFragment, desktop, "sky", error)) return false;
    if (!programs_[Quad].build(glsl::kQuadVertex, glsl::kQuadFragment, desktop, "quad", error)) return false;
    // Sampler i reads texture unit i, matching how drawQuads() binds a run's textures. The write
    // reaches the right program because build() has just left Quad current.
    GLint units[kQuadTextureSlots];
    for (std::size_t i = 0; i < kQuadTextureSlots; ++i) units[i] = GLint(i);
    glUniform1iv(glGetUniformLocation(programs_[Quad].id(), "uTextures"), GLsizei(kQuadTextureSlots), units);
    // Flat variants serve meshes that packFlatShaded() could pack. Unlit and Water reuse their
    // ordinary fragment source through flatShaded(), while Lit has its own pair of sources.
    const std::string flatVertex = glsl::flatShaded(glsl::kMeshVertex);
    if (!programs_[LitFlat].build(glsl::kLitFlatVertex, glsl::kLitFlatFragment, desktop, "lit flat", error))
        return false;
    const struct {
        Prog prog;
        const char* fragment;
        const char* name;
    } flat[] = {{UnlitFlat, glsl::kUnlitFragment, "unlit flat"},
                {WaterFlat, glsl::kWaterFragment, "water flat"}};
    for (const auto& f : flat) {
        if (!programs_[f.prog].build(flatVertex.c_str(), glsl::flatShaded(f.fragment).c_str(), desktop, f.name, error))
            return false;
    }

    // Bound wherever a material or a non-particle quad has no usable texture.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = makeTexture(1, 1, white, true, false);
    // A soft round dot for particles that name no texture.
    const int n = 32;
    std::vector<std::uint8_t> dot(std::size_t(n * n * 4));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Samples at pixel centres, so x = 0 gives -0.96875 and x = 31 gives 0.96875, and the
            // dot is symmetric.
            const float dx = (float(x) + 0.5f) / float(n) * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / float(n) * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full alpha up to distance 0.6, none from 1.0 on. At 0.8 a is 0.5, which the
            // smoothing polynomial below leaves at 0.5, or about 127 as a byte.
            const float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
            std::uint8_t* p = &dot[std::size_t((y * n + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(a * a * (3.0f - 2.0f * a) * 255.0f);
        }
    }
    dotTexture_ = makeTexture(n, n, dot.data(), false, true);

    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &quadIbo_);
    glGenVertexArrays(1, &worldQuadVao_);
    glGenBuffers(1, &worldQuadVbo_);
    glGenVertexArrays(1, &uiQuadVao_);
    glGenBuffers(1, &uiQuadVbo_);
    // Needs worldQuadVao_ and quadIbo_ to be generated already, since it binds both.
    ensureQuadIndices(1024);
    setupQuadVao(worldQuadVao_, worldQuadVbo_, quadIbo_);
    setupQuadVao(uiQuadVao_, uiQuadVbo_, quadIbo_);

    if (settings_.samples > 0) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // The requested count is cut to what the context supports before any target is made with
        // it.
        settings_.samples = std::min(settings_.samples, int(maxSamples));
    }
    // GL holds an error until it is asked for, so one check here covers the calls above.
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        if (error) *error = "GL error " + std::to_string(err) + " while setting up the renderer";
        return false;
    }
    return true;
}

GlRenderer::~GlRenderer() {
    releaseWorldResources();
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &dotTexture_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &quadIbo_);
    glDeleteVertexArrays(1, &worldQuadVao_);
    glDeleteBuffers(1, &worldQuadVbo_);
    glDeleteVertexArrays(1, &uiQuadVao_);
    glDeleteBuffers(1, &uiQuadVbo_);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteFramebuffers(1, &msFbo_);
    const GLuint rbos[] = {colorRbo_, depthRbo_, msColorRbo_, msDepthRbo_};
    glDeleteRenderbuffers(4, rbos);
}

// Frees what was uploaded for one world; the shared quad buffers, fallback textures and programs
// stay.
void GlRenderer::releaseWorldResources() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (GpuTexture& t : textures_) glDeleteTextures(1, &t.id);
    meshes_.clear();
    textures_.clear();
}

void GlRenderer::syncResources(const RenderWorld& world) {
    // A new serial means a different world, whose mesh and texture indices would otherwise hit the
    // old world's uploads.
    if (world.serial() != worldSerial_) {
        releaseWorldResources();
        worldSerial_ = world.serial();
    }
    // Position in meshes_ equals the mesh's index, and drawBatches() relies on that. A mesh is
    // uploaded once per world, so later edits to its data are not picked up; textures are compared
    // by version instead.
    while (meshes_.size() < world.meshCount()) {
        meshes_.emplace_back();
        uploadMesh(world.mesh(MeshId{std::uint32_t(meshes_.size() - 1), 0})->data, meshes_.back());
    }
    textures_.resize(world.textureCount());
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        const TextureEntry* e = world.texture(TextureId{std::uint32_t(i), 0});
        if (textures_[i].version != e->version) uploadTexture(*e, textures_[i]);
    }
}

void GlRenderer::uploadMesh(const MeshData& mesh, GpuMesh& gpu) {
    // The packed copy, when there is one, replaces the mesh for both vertices and indices.
    // gpu.flat records the choice, so that drawBatches() picks a program that understands this
    // data.
    const std::optional<MeshData> packed = packFlatShaded(mesh);
    const MeshData& data = packed ? *packed : mesh;
    gpu.flat = packed.has_value();
    std::vector<GpuVertex> vertices;
    vertices.reserve(data.vertices.size());
    for (const Vertex& v : data.vertices) {
        // Adding 0.5 rounds to nearest, as the conversion to bytes truncates: 0.5 becomes 128, and
        // 1.0 becomes 255.5 and then 255. Without the clamp, brighter colours would not fit a
        // byte.
        const glm::vec4 c = glm::clamp(v.color, 0.0f, 1.0f) * 255.0f + 0.5f;
        vertices.push_back(GpuVertex{v.position, v.normal, glm::u8vec4(c), v.uv});
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetPtr(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(GpuVertex, uv)));
    // Divisor 1 advances these columns once per instance rather than per vertex. Their pointers
    // are left to drawBatches(), since they depend on each batch's first instance.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kInstanceLocation + c);
        glVertexAttribDivisor(kInstanceLocation + c, 1);
    }
    glBindVertexArray(0);
}

void GlRenderer::uploadTexture(const TextureEntry& entry, GpuTexture& gpu) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu.id = 0;
    // Stored before the empty check, so an empty image is not tried again each frame. Its id stays
    // 0, which textureFor() answers with the fallback.
    gpu.version = entry.version;
    if (entry.image.empty()) return;
    const std::vector<std::uint8_t> rows = flipRows(entry.image);
    gpu.id = makeTexture(entry.image.width, entry.image.height, rows.data(), entry.settings.repeat,
                         entry.settings.smooth);
}

// The fallback also covers an index past the uploaded textures and an entry whose image was empty.
GLuint GlRenderer::textureFor(TextureId id, GLuint fallback) const {
    if (!id.valid() || id.index >= textures_.size() || !textures_[id.index].id) return fallback;
    return textures_[id.index].id;
}

// Quad indices follow a fixed pattern, so one buffer serves world and UI quads and is rebuilt only
// to grow. Asking for 1500 when 1024 are held makes room for 2048.
void GlRenderer::ensureQuadIndices(std::size_t quads) {
    if (quads <= quadIndexCapacity_) return;
    std::size_t capacity = std::max<std::size_t>(quadIndexCapacity_ * 2, 1024);
    while (capacity < quads) capacity *= 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        const std::uint32_t b = q * 4;
        // Two triangles sharing the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 4,
        // 6, 7.
        for (std::uint32_t i : {b, b + 1, b + 2, b, b + 2, b + 3}) indices.push_back(i);
    }
    // The element buffer binding belongs to a VAO: bind one that owns it.
    glBindVertexArray(worldQuadVao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    // Refills the same buffer name, so the UI quad VAO sees the larger store without being set up
    // again.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadIndexCapacity_ = capacity;
}

// Binds the framebuffer to draw into and returns false if the offscreen one cannot be completed.
// Storage is remade when the size changes or on first use.
bool GlRenderer::prepareTarget(int width, int height) {
    if (!settings_.offscreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }
    if (width != targetWidth_ || height != targetHeight_ || !fbo_) {
        auto makeTarget = [&](GLuint& fbo, GLuint& color, GLuint& depth, int samples) {
            // Names are generated once and reused; a resize just gives the renderbuffers new
            // storage.
            if (!fbo) glGenFramebuffers(1, &fbo);
            if (!color) glGenRenderbuffers(1, &color);
            if (!depth) glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
            return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        };
        // The single-sampled target, made with 0 samples, is needed even with multisampling:
        // resolveTarget() copies into it and readPixels() reads from it.
        if (!makeTarget(fbo_, colorRbo_, depthRbo_, 0)) return false;
        if (settings_.samples > 0 && !makeTarget(msFbo_, msColorRbo_, msDepthRbo_, settings_.samples)) {
            settings_.samples = 0; // draw single-sampled rather than not at all
        }
        // Recorded after success only, so a failed new size does not pass for the current one and
        // is tried again next time.
        targetWidth_ = width;
        targetHeight_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, settings_.samples > 0 ? msFbo_ : fbo_);
    return true;
}

// Averages the samples into fbo_. Both rectangles are the same size because GL cannot scale while
// resolving, and depth is left behind since only colour is read later.
void GlRenderer::resolveTarget() {
    if (!settings_.offscreen || settings_.samples <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, targetWidth_, targetHeight_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

// Makes a mesh program current and gives it the frame's camera, light, fog and globals on its
// first use in a frame. Uniform values stay with the program object, so switching away and back
// needs no second upload.
GlProgram& GlRenderer::useProgram(Prog p, const RenderWorld& world, const Camera& camera) {
    GlProgram& prog = programs_[p];
    if (activeProgram_ != p) {
        glUseProgram(prog.id());
        activeProgram_ = p;
    }
    if (prog.frameStamp != frame_) {
        prog.frameStamp = frame_;
        const DirectionalLight& light = world.directionalLight();
        const glm::vec3 lightColor =
            light.enabled ? glm::vec3(light.color) * light.intensity : glm::vec3(0.0f);
        const Fog& fog = world.fog();
        prog.set(GlUniform::ViewProj, camera.viewProjection());
        prog.set(GlUniform::View, camera.viewMatrix());
        prog.set(GlUniform::Proj, camera.projectionMatrix());
        prog.set(GlUniform::LightDir, glm::normalize(light.direction()));
        prog.set(GlUniform::LightColor, lightColor);
        prog.set(GlUniform::SkyAmbient, world.ambient().sky);
        prog.set(GlUniform::GroundAmbient, world.ambient().ground);
        prog.set(GlUniform::FogColor, fog.color);
        prog.set(GlUniform::FogParams, glm::vec3(fog.start, fog.end, fog.enabled ? 1.0f : 0.0f));
        prog.set(GlUniform::CameraPos, camera.position());
        prog.set(GlUniform::Time, world.time());
        prog.setGlobals(world.globals());
    }
    return prog;
}

// Batches are drawn in the order the draw list gives, and state is changed only where neighbours
// differ.
void GlRenderer::drawBatches(const RenderWorld& world, const Camera& camera) {
    RenderPass pass = RenderPass::Opaque;
    bool passSet = false;
    const Material* lastMaterial = nullptr;
    int lastMaterialProgram = -1;
    for (const MeshBatch& b : drawList_.batches) {
        // passSet makes the first batch set its state even when it is Opaque, the value pass
        // starts with.
        if (!passSet || b.pass != pass) {
            pass = b.pass;
            passSet = true;
            if (pass == RenderPass::Opaque) {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glEnable(GL_CULL_FACE);
            } else if (pass == RenderPass::Sky) {
                glDisable(GL_BLEND);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE); // seen from inside
            } else {
                glEnable(GL_BLEND);
                glDepthMask(GL_FALSE);
                glEnable(GL_CULL_FACE);
            }
        }
        const Material& mat = *world.material(b.material);
        const GpuMesh& gpu = meshes_[b.mesh.index];
        Prog p = Lit;
        switch (mat.shader) {
        case ShaderKind::Lit: p = gpu.flat ? LitFlat : Lit; break;
        case ShaderKind::Unlit: p = gpu.flat ? UnlitFlat : Unlit; break;
        case ShaderKind::Water: p = gpu.flat ? WaterFlat : Water; break;
        case ShaderKind::Sky: p = Sky; break;
        }
        GlProgram& prog = useProgram(p, world, camera);
        // The program is compared too: one material can be used by a flat and an ordinary mesh,
        // and each program keeps its own copy of these uniforms.
        if (&mat != lastMaterial || lastMaterialProgram != p) {
            lastMaterial = &mat;
            lastMaterialProgram = p;
            prog.set(GlUniform::Tint, mat.color);
            prog.set(GlUniform::Secondary, mat.secondaryColor);
            prog.set(GlUniform::UseVertexColor, mat.useVertexColor ? 1.0f : 0.0f);
            prog.set(GlUniform::TexOffset, mat.mainTextureOffset);
            prog.set(GlUniform::TexScale, mat.mainTextureScale);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textureFor(mat.mainTexture, whiteTexture_));
        }
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // The draw call has no first-instance argument, so the offset goes into the attribute
        // pointers. First instance 10 starts at byte 640, with columns at 640, 656, 672 and 688.
        const std::size_t base = std::size_t(b.firstInstance) * sizeof(glm::mat4);
        for (GLuint c = 0; c < 4; ++c) {
            glVertexAttribPointer(kInstanceLocation + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  offsetPtr(base + c * sizeof(glm::vec4)));
        }
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                                offsetPtr(std::size_t(b.firstIndex) * sizeof(std::uint32_t)), GLsizei(b.instanceCount));
        stats_.drawCalls++;
        // 36 indices drawn for 5 instances count as 60 triangles.
        stats_.triangles += b.indexCount / 3 * b.instanceCount;
    }
    glBindVertexArray(0);
}

void GlRenderer::uploadFrame() {
    const auto& matrices = drawList_.instanceMatrices;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    streamUpload(GL_ARRAY_BUFFER, instanceCapacity_, matrices.data(), matrices.size() * sizeof(glm::mat4));
    // Both quad lists index from zero into the shared index buffer, so the longer list decides its
    // size, at four vertices a quad.
    ensureQuadIndices(std::max(drawList_.worldVertices.size(), drawList_.uiVertices.size()) / 4);
    const struct {
        const std::vector<QuadVertex>& vertices;
        const std::vector<QuadRun>& runs;
        GLuint vbo;
        // A reference, so that growth in streamUpload() is written back to the renderer's own
        // member.
        std::size_t& capacity;
    } quads[] = {{drawList_.worldVertices, drawList_.worldRuns, worldQuadVbo_, worldQuadCapacity_},
                 {drawList_.uiVertices, drawList_.uiRuns, uiQuadVbo_, uiQuadCapacity_}};
    for (const auto& q : quads) {
        // drawQuads() skips the same empty list, so the old buffer contents are not drawn.
        if (q.runs.empty()) continue;
        glBindBuffer(GL_ARRAY_BUFFER, q.vbo);
        streamUpload(GL_ARRAY_BUFFER, q.capacity, q.vertices.data(), q.vertices.size() * sizeof(QuadVertex));
    }
}

// Blending, depth and culling are the caller's to set. The matrix is sent on each call because
// world and UI quads share this program but not their projection.
void GlRenderer::drawQuads(const std::vector<QuadRun>& runs, GLuint vao, const glm::mat4& viewProj) {
    if (runs.empty()) return;
    GlProgram& prog = programs_[Quad];
    if (activeProgram_ != Quad) {
        glUseProgram(prog.id());
        activeProgram_ = Quad;
    }
    prog.set(GlUniform::ViewProj, viewProj);
    glBindVertexArray(vao);
    for (const QuadRun& run : runs) {
        if (run.scissor) {
            // glScissor rejects negative sizes with an error and would keep the previous
            // rectangle; clamping to 0 makes the run draw nothing instead.
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.scissorRect.x, run.scissorRect.y, std::max(run.scissorRect.z, 0),
                      std::max(run.scissorRect.w, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        for (std::uint32_t t = 0; t < run.textureCount; ++t) {
            const QuadTexture& tex = run.textures[t];
            glActiveTexture(GL_TEXTURE0 + t);
            glBindTexture(GL_TEXTURE_2D, textureFor(tex.texture, tex.particle ? dotTexture_ : whiteTexture_));
        }
        // Six 32-bit indices a quad: a run whose first quad is 10 starts at index 60, byte 240.
        glDrawElements(GL_TRIANGLES, GLsizei(run.quadCount * 6), GL_UNSIGNED_INT,
                       offsetPtr(std::size_t(run.firstQuad) * 6 * sizeof(std::uint32_t)));
        stats_.drawCalls++;
        stats_.triangles += run.quadCount * 2;
    }
    // A scissor left on would also crop the resolving blit. Unit 0 is made active again because
    // drawBatches() and texture uploads leave their bindings on the active unit.
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void GlRenderer::render(RenderWorld& world, const Camera& camera) {
    frame_++;
    stats_ = {};
    // Programs may have been bound elsewhere since the last frame, so the cached choice is dropped
    // and the first use binds anew.
    activeProgram_ = -1;
    const int width = camera.viewportWidth();
    const int height = camera.viewportHeight();

    // Must precede drawing, since batches index straight into meshes_.
    syncResources(world);
    drawList_.build(world, camera);
    if (!prepareTarget(width, height)) {
        // Queued quads are dropped here as well as after a drawn frame, or they would pile up
        // while no target is available.
        world.quads().clear();
        hasFrame_ = false;
        return;
    }

    // Everything the frame draws from goes up before the first draw: a threaded driver is then
    // still idle and takes the copies at once, where behind the draws it would keep the game's
    // thread waiting for room in its queue.
    uploadFrame();

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so with writes off the old depth would survive.
    glDepthMask(GL_TRUE);
    const glm::vec4& clear = world.clearColor();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Faces are wound clockwise seen from outside (the normal is cross(b - a, c - a) in a
    // left-handed world), which is clockwise on the screen too.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a fragment exactly at the cleared depth of 1.0 is still drawn.
    glDepthFunc(GL_LEQUAL);
    // Alpha uses its own factors to build up coverage: 0.5 drawn over 1.0 stays 1.0, where the
    // colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    drawBatches(world, camera);

    // Set outright, because the state drawBatches() leaves depends on its last pass. The depth
    // test stays on, so meshes can hide world quads.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    drawQuads(drawList_.worldRuns, worldQuadVao_, camera.viewProjection());

    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, with the origin at the bottom left and y upwards.
    const glm::mat4 screen = glm::orthoLH_NO(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
    drawQuads(drawList_.uiRuns, uiQuadVao_, screen);

    glDepthMask(GL_TRUE);
    resolveTarget();

    // Draw calls and triangles were counted while drawing; these figures come from building the
    // draw list.
    stats_.instancesDrawn = drawList_.stats.instancesDrawn;
    stats_.instancesCulled = drawList_.stats.instancesCulled;
    stats_.particles = drawList_.stats.particles;
    stats_.quads = drawList_.stats.worldQuads + drawList_.stats.uiQuads;
    frameWidth_ = width;
    frameHeight_ = height;
    hasFrame_ = true;
    world.quads().clear();
}

// Gives false if no frame has been drawn or GL reports an error, and out is then left as it was.
// The copy turns GL's bottom-first rows into the top-first order of Image.
bool GlRenderer::readPixels(Image& out) {
    if (!hasFrame_) return false;
    if (settings_.offscreen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    Image bottomUp(frameWidth_, frameHeight_);
    // Makes GL write rows without padding, as Image stores them.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frameWidth_, frameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    if (glGetError() != GL_NO_ERROR) return false;
    out = Image(frameWidth_, frameHeight_);
    const std::size_t row = std::size_t(frameWidth_) * 4;
    for (int y = 0; y < frameHeight_; ++y) {
        std::memcpy(&out.pixels[std::size_t(y) * row], &bottomUp.pixels[std::size_t(frameHeight_ - 1 - y) * row], row);
    }
    // The picture is opaque; the window's alpha channel may hold anything.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

} // namespace isles
