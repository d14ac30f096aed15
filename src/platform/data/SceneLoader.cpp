#include "platform/data/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/AssetLibrary.h"
#include "platform/data/JsonText.h"
#include "platform/data/ObjectBuilder.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/Scene.h"

namespace isles {

using nlohmann::json;

namespace {

// Collects what the components' own checks report, in the loader's message form.
struct ComponentDataCheck : DataCheck {
    std::vector<std::string>& errors;
    std::string context;
    explicit ComponentDataCheck(std::vector<std::string>& e) : errors(e) {}
    void error(std::string_view field, std::string_view problem) override {
        errors.push_back(context + std::string(field) + ": " + std::string(problem));
    }
};

void checkComponents(Scene& scene, const std::string& source, std::vector<std::string>& errors) {
    ComponentDataCheck check(errors);
    for (Component* c : scene.allComponents()) {
        check.context = source + ": object " + c->gameObject().path() + ", component " + c->typeName() + ", field ";
        c->checkData(check);
    }
}

} // namespace

std::string LoadResult::message() const {
    std::string m;
    for (auto& e : errors) m += e + "\n";
    return m;
}

LoadResult loadSceneText(Scene& scene, AssetLibrary& assets, const std::string& text, const std::string& source) {
    LoadResult r;
    json j;
    if (std::string error; !parseJsonText(text, j, error)) {
        r.errors.push_back(source + ": " + error);
        return r;
    }
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        r.errors.push_back(source + ": a scene is an object with an \"objects\" array");
        return r;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "objects" && it.key() != "fixedDeltaTime")
            r.errors.push_back(source + ": unknown key \"" + it.key() + "\"");
    }
    if (auto f = j.find("fixedDeltaTime"); f != j.end()) {
        if (float dt = 0; jsonToFloat(*f, dt) && dt > 0) scene.time().fixedDeltaTime = dt;
        else r.errors.push_back(source + ": fixedDeltaTime must be a positive number");
    }
    scene.beginCreation();
    ObjectBuilder b(scene, assets, r.errors);
    for (const json& o : j["objects"]) b.build(o, nullptr, nullptr, source);
    b.resolve();
    if (r.ok()) checkComponents(scene, source, r.errors);
    // A scene with errors is not brought to life; the caller reports and exits.
    if (r.ok()) scene.endCreation();
    return r;
}

LoadResult loadScene(Scene& scene, AssetLibrary& assets, const std::string& path) {
    if (std::error_code ec; std::filesystem::is_directory(assets.absolute(path), ec)) {
        LoadResult r;
        r.errors.push_back(path + ": is a folder, not a scene file (looked at " + assets.absolute(path) + ")");
        return r;
    }
    std::ifstream in(assets.absolute(path), std::ios::binary);
    if (!in) {
        LoadResult r;
        r.errors.push_back(path + ": cannot read the scene file (looked at " + assets.absolute(path) + ")");
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return loadSceneText(scene, assets, ss.str(), path);
}

} // namespace isles
