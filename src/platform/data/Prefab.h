#pragma once
// A template: an object tree written once in scene data and placed many times, by scene data (with
// overrides) or by code.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <rapidjson/fwd.h>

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

    // The template's root object as written, for code that reads the template's data itself (made
    // on first use).
    const nlohmann::json& root() const;
    // The same, as the object builder reads it.
    const rapidjson::Value& rootValue() const { return *rootValue_; }

private:
    friend class AssetLibrary;
    std::unique_ptr<rapidjson::Document> file_;
    const rapidjson::Value* rootValue_ = nullptr;
    mutable std::unique_ptr<nlohmann::json> root_;
    AssetLibrary* library_ = nullptr;
};

} // namespace isles
