#pragma once
// One linked shader program with the locations of the uniforms the renderer sets.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/GlHeaders.h"

namespace isles {

struct GlobalValue;

enum class GlUniform {
    ViewProj,
    View,
    Proj,
    Tint,
    Secondary,
    UseVertexColor,
    Texture,
    TexOffset,
    TexScale,
    LightDir,
    LightColor,
    SkyAmbient,
    GroundAmbient,
    FogColor,
    FogParams,
    CameraPos,
    Time,
    Count
};

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // desktopGl swaps the "#version 300 es" line for "#version 330 core".
    bool build(const char* vertex, const char* fragment, bool desktopGl, const std::string& name, std::string* error);
    GLuint id() const { return id_; }
    GLint location(GlUniform u) const { return locations_[int(u)]; }

    void set(GlUniform u, float v) const;
    void set(GlUniform u, const glm::vec2& v) const;
    void set(GlUniform u, const glm::vec3& v) const;
    void set(GlUniform u, const glm::vec4& v) const;
    void set(GlUniform u, const glm::mat4& v) const;
    void set(GlUniform u, int v) const;

    // Uploads the world's global values that this program declares, whatever their GLSL type.
    void setGlobals(const std::vector<GlobalValue>& globals);

    // Set once per frame by the renderer, so per-frame uniforms go up only once.
    std::uint64_t frameStamp = 0;

private:
    struct GlobalSlot {
        GLint location = -1;
        GLenum type = 0;
    };
    GLuint id_ = 0;
    GLint locations_[int(GlUniform::Count)] = {};
    std::vector<GlobalSlot> globals_; // by index in the world's global list
    std::vector<std::string> globalNames_;
};

} // namespace isles
