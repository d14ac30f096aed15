#pragma once
// A template: an object tree written once in scene data and placed many times, by scene data (with
// overrides) or by code.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Asset.h"

namespace isles {

class AssetLibrary;
class GameObject;
class Scene;

class Prefab : public Asset {
    ISLES_ASSET(Prefab)
public:
    Prefab();
    ~Prefab() override;

    // Makes a copy of the template under `parent` (null: a root object) and brings it to life.
    // The template was checked when it was loaded, so this cannot fail.
    GameObject* instantiate(Scene& scene, GameObject* parent) const;

    const nlohmann::json& root() const { return *root_; }

private:
    friend class AssetLibrary;
    std::unique_ptr<nlohmann::json> root_;
    AssetLibrary* library_ = nullptr;
};

} // namespace isles
