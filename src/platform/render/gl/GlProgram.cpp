/*
 * Turns a pair of GLSL sources into a linked program and writes uniform values into it. build()
 * compiles both stages, links them and caches a location for each GlUniform; the set() overloads
 * then write through that cache and skip uniforms the program lacks. setGlobals() keeps a second
 * cache, by list index, for names known only at run time. Uniform writes go to the current
 * program, so this one must be in use before set() or setGlobals() is called.
 */
#include "platform/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/RenderWorld.h"

namespace isles {
namespace {

// Entries are in GlUniform order, because build() pairs name i with enum value i. The assert below
// compares the counts, not the order.
const char* const kUniformNames[] = {"uViewProj",  "uView",      "uProj",         "uTint",     "uSecondary",
                                     "uUseVertexColor", "uTexture", "uTexOffset", "uTexScale", "uLightDir",
                                     "uLightColor", "uSkyAmbient", "uGroundAmbient", "uFogColor", "uFogParams",
                                     "uCameraPos", "uTime"};
static_assert(sizeof(kUniformNames) / sizeof(kUniformNames[0]) == int(GlUniform::Count));

// The directive is replaced only if the source starts with it at the very first character;
// otherwise the text passes through unchanged.
std::string withVersion(const char* source, bool desktopGl) {
    std::string s = source;
    const std::string es = "#version 300 es";
    if (desktopGl && s.compare(0, es.size(), es) == 0) s.replace(0, es.size(), "#version 330 core");
    return s;
}

// Returns 0 on failure, with the driver's log in error unless that is null. The caller owns a
// returned shader.
GLuint compile(GLenum type, const std::string& source, const std::string& name, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = name + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vertex, const char* fragment, bool desktopGl, const std::string& name,
                      std::string* error) {
    GLuint vs = compile(GL_VERTEX_SHADER, withVersion(vertex, desktopGl), name, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, withVersion(fragment, desktopGl), name, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // GL keeps attached shaders alive until the program goes, so deleting them here just gives up
    // our own reference.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        if (error) *error = name + " program: " + log;
        return false;
    }
    for (int i = 0; i < int(GlUniform::Count); ++i) locations_[i] = glGetUniformLocation(id_, kUniformNames[i]);
    // The program stays current after a successful build, so a caller can set further uniforms at
    // once. Texture is tied to unit 0.
    glUseProgram(id_);
    if (location(GlUniform::Texture) >= 0) glUniform1i(location(GlUniform::Texture), 0);
    return true;
}

void GlProgram::set(GlUniform u, float v) const {
    if (location(u) >= 0) glUniform1f(location(u), v);
}
void GlProgram::set(GlUniform u, const glm::vec2& v) const {
    if (location(u) >= 0) glUniform2fv(location(u), 1, glm::value_ptr(v));
}
void GlProgram::set(GlUniform u, const glm::vec3& v) const {
    if (location(u) >= 0) glUniform3fv(location(u), 1, glm::value_ptr(v));
}
void GlProgram::set(GlUniform u, const glm::vec4& v) const {
    if (location(u) >= 0) glUniform4fv(location(u), 1, glm::value_ptr(v));
}
void GlProgram::set(GlUniform u, const glm::mat4& v) const {
    if (location(u) >= 0) glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::set(GlUniform u, int v) const {
    if (location(u) >= 0) glUniform1i(location(u), v);
}

void GlProgram::setGlobals(const std::vector<GlobalValue>& globals) {
    // Names keep their index in the world's list, so a slot is looked up once per name.
    while (globals_.size() < globals.size()) {
        const GlobalValue& g = globals[globals_.size()];
        GlobalSlot slot;
        slot.location = glGetUniformLocation(id_, g.name.c_str());
        if (slot.location >= 0) {
            const char* name = g.name.c_str();
            GLuint index = GL_INVALID_INDEX;
            // A location does not tell the uniform's type, and the type query wants an
            // active-uniform index, which is a different number.
            glGetUniformIndices(id_, 1, &name, &index);
            GLint type = 0;
            if (index != GL_INVALID_INDEX) glGetActiveUniformsiv(id_, 1, &index, GL_UNIFORM_TYPE, &type);
            slot.type = GLenum(type);
        }
        globals_.push_back(slot);
        globalNames_.push_back(g.name);
    }
    for (std::size_t i = 0; i < globals.size(); ++i) {
        if (globalNames_[i] != globals[i].name) { // a different world: look the names up again
            globals_.clear();
            globalNames_.clear();
            // This recurs at most once: with both caches empty, the names are copied from this
            // same list and then match.
            setGlobals(globals);
            return;
        }
        const GlobalSlot& s = globals_[i];
        if (s.location < 0) continue;
        const glm::vec4& v = globals[i].value;
        switch (s.type) {
        case GL_FLOAT: glUniform1f(s.location, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(s.location, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(s.location, v.x, v.y, v.z); break;
        case GL_FLOAT_VEC4: glUniform4f(s.location, v.x, v.y, v.z, v.w); break;
        // Uniforms of other types, such as int or a matrix, keep their value.
        default: break;
        }
    }
}

} // namespace isles
