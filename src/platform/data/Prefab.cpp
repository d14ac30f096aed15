/*
 * Places copies of a loaded template in a scene through ObjectBuilder, and converts the template's
 * JSON to the nlohmann form on demand.
 */
#include "platform/data/Prefab.h"

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"
#include "platform/data/ObjectBuilder.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace isles {

// Defined here because the header only forward-declares the JSON types that its unique_ptr members
// must delete.
Prefab::Prefab() = default;
Prefab::~Prefab() = default;

const nlohmann::json& Prefab::root() const {
    if (!root_) root_ = std::make_unique<nlohmann::json>(toNlohmannJson(*rootValue_));
    return *root_;
}

GameObject* Prefab::instantiate(Scene& scene, GameObject* parent) const {
    std::vector<std::string> errors;
    scene.beginCreation();
    ObjectBuilder b(scene, *library_, errors);
    GameObject* o = b.build(*rootValue_, parent, nullptr, path());
    b.resolve();
    scene.endCreation();
    for (auto& e : errors) Log::get().error(e);
    return o;
}

} // namespace isles
