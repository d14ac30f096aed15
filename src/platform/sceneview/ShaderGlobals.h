#pragma once
// The global shader values of a scene ("_SunDirection", "_Off", ...), written by game components and
// handed to the render world every frame drawn. Headless runs keep them here, so they can be read
// back without a renderer.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/RenderWorld.h"
#include "platform/scene/SceneSystem.h"

namespace isles {

class Scene;

class ShaderGlobals : public SceneSystem {
public:
    explicit ShaderGlobals(Scene&) {}

    void setGlobalVector(std::string_view name, const glm::vec4& value) { set(GlobalValue::Kind::Vector, name, value); }
    void setGlobalColor(std::string_view name, const glm::vec4& value) { set(GlobalValue::Kind::Color, name, value); }
    std::optional<glm::vec4> global(std::string_view name) const;
    // In the order the names were first set.
    const std::vector<GlobalValue>& values() const { return values_; }

    // Copies every value into the world (after the renderer's own, so these win).
    void applyTo(RenderWorld& world) const;

private:
    void set(GlobalValue::Kind kind, std::string_view name, const glm::vec4& value);
    std::vector<GlobalValue> values_;
};

} // namespace isles
