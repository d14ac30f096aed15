#include "platform/data/Prefab.h"

#include <nlohmann/json.hpp>

#include "platform/data/ObjectBuilder.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace isles {

Prefab::Prefab() = default;
Prefab::~Prefab() = default;

GameObject* Prefab::instantiate(Scene& scene, GameObject* parent) const {
    std::vector<std::string> errors;
    scene.beginCreation();
    ObjectBuilder b(scene, *library_, errors);
    GameObject* o = b.build(*root_, parent, nullptr, path());
    b.resolve();
    scene.endCreation();
    for (auto& e : errors) Log::get().error(e);
    return o;
}

} // namespace isles
