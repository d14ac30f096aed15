/*
 * Turns the text of a scene file into live objects. loadScene reads the file and hands its text to
 * loadSceneText, which parses it, checks the top-level keys, builds the objects, resolves their
 * references and runs the components' own checks. Problems gather in one LoadResult, and creation
 * is ended only while that is empty.
 */
#include "platform/data/SceneLoader.h"

#include <filesystem>

#include "platform/data/AssetLibrary.h"
#include "platform/data/JsonText.h"
#include "platform/data/ObjectBuilder.h"
#include "platform/data/ReadFile.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/Scene.h"

namespace isles {

namespace {

// Collects what the components' own checks report, in the loader's message form.
struct ComponentDataCheck : DataCheck {
    std::vector<std::string>& errors;
    const std::string& source;
    // Must be set before checkData() runs, since error() takes the object path and type name from
    // it.
    const Component* component = nullptr;
    ComponentDataCheck(std::vector<std::string>& e, const std::string& s) : errors(e), source(s) {}
    void error(std::string_view field, std::string_view problem) override {
        errors.push_back(source + ": object " + component->gameObject().path() + ", component " + component->typeName() +
                         ", field " + std::string(field) + ": " + std::string(problem));
    }
};

void checkComponents(Scene& scene, const std::string& source, std::vector<std::string>& errors) {
    ComponentDataCheck check(errors, source);
    for (Component* c : scene.allComponents()) {
        check.component = c;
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
    JsonDocument j;
    if (std::string error; !parseJsonText(text, j, error)) {
        r.errors.push_back(source + ": " + error);
        return r;
    }
    // A top level that is not an object gives null here and so ends in the same message as a
    // missing array.
    const JsonValue* objects = j.IsObject() ? jsonFind(j, "objects") : nullptr;
    if (!objects || !objects->IsArray()) {
        r.errors.push_back(source + ": a scene is an object with an \"objects\" array");
        return r;
    }
    // An unknown key does not stop the build, so one load can report it together with errors in
    // the objects.
    for (std::string_view key : jsonKeys(j)) {
        if (key != "objects" && key != "fixedDeltaTime") r.errors.push_back(source + ": unknown key \"" + std::string(key) + "\"");
    }
    if (const JsonValue* f = jsonFind(j, "fixedDeltaTime")) {
        if (float dt = 0; jsonToFloat(*f, dt) && dt > 0) scene.time().fixedDeltaTime = dt;
        else r.errors.push_back(source + ": fixedDeltaTime must be a positive number");
    }
    scene.beginCreation();
    // Keeps views into the JSON for its recorded references, so `j` must outlive it.
    ObjectBuilder b(scene, assets, r.errors);
    for (const JsonValue& o : objects->GetArray()) b.build(o, nullptr, nullptr, source);
    // Runs after the loop, so an object may refer to one later in the array.
    b.resolve();
    // Errors found here also make the next ok() false and keep the scene from starting.
    if (r.ok()) checkComponents(scene, source, r.errors);
    // A scene with errors is not brought to life; the caller reports and exits.
    if (r.ok()) scene.endCreation();
    return r;
}

LoadResult loadScene(Scene& scene, AssetLibrary& assets, const std::string& path) {
    const std::string file = assets.absolute(path);
    // Gives a folder its own message; with `ec` a failed lookup does not throw but falls through
    // to readFile().
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
        LoadResult r;
        r.errors.push_back(path + ": is a folder, not a scene file (looked at " + file + ")");
        return r;
    }
    std::string text;
    if (!readFile(file, text)) {
        LoadResult r;
        r.errors.push_back(path + ": cannot read the scene file (looked at " + file + ")");
        return r;
    }
    return loadSceneText(scene, assets, text, path);
}

} // namespace isles
