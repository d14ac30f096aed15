/*
 * Keeps shader values in a list searched by name and replays them into a render world. Writes,
 * reads and the replay share that list.
 */
#include "platform/sceneview/ShaderGlobals.h"

namespace isles {

void ShaderGlobals::set(GlobalValue::Kind kind, std::string_view name, const glm::vec4& value) {
    for (GlobalValue& g : values_) {
        if (g.name == name) {
            // The kind follows the latest write: a name set as a vector and later as a colour goes
            // out through setGlobalColor.
            g.kind = kind;
            g.value = value;
            return;
        }
    }
    values_.push_back({kind, std::string(name), value});
}

std::optional<glm::vec4> ShaderGlobals::global(std::string_view name) const {
    for (const GlobalValue& g : values_)
        if (g.name == name) return g.value;
    return std::nullopt;
}

void ShaderGlobals::applyTo(RenderWorld& world) const {
    for (const GlobalValue& g : values_) {
        if (g.kind == GlobalValue::Kind::Color) world.setGlobalColor(g.name, g.value);
        else if (g.kind == GlobalValue::Kind::Float) world.setGlobalFloat(g.name, g.value.x);
        else world.setGlobalVector(g.name, g.value);
    }
}

} // namespace isles
