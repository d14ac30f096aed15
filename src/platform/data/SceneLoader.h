#pragma once
// Reads JSON scenes into a Scene.
//
// A scene file:  { "objects": [ OBJECT, ... ] }
// OBJECT:        { "name": "Player", "tag": "Character", "active": true,
//                  "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//                  "components": [ { "type": "HeldResources", "enabled": true, FIELD: VALUE, ... } ],
//                  "children": [ OBJECT, ... ] }
// or a template placed with overrides:
//                { "prefab": "prefabs/Tree.json", "name": "Tree 1", "position": [...],
//                  "overrides": { "DepositOperator": { FIELD: VALUE }, "Crown:MeshRenderer": { ... } },
//                  "components": [...], "children": [...] }      (added to the placed copy)
// References are strings: objects by path ("/Root/Child" from the scene root, "." the object itself,
// ".." its parent, "Child/Grandchild" below it, "~" the root of the enclosing template copy);
// components by an object path, optionally with ":Type" (default: the first component of the
// field's type on that object); assets by file ("data/Backpack.json", "icons/Wood.png").
// Every error names the file, the object path, the component and the field; a path that is a folder,
// text that is not JSON and numbers out of range (1e400 anywhere, a float field beyond the float
// range) are errors like any other. Limits, so that loading stays linear in the size of the file:
// JSON nests at most 256 levels per file (JsonText.h) and objects at most 120 levels, templates
// included (ObjectBuilder.h).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace isles {

class AssetLibrary;
class GameObject;
class Scene;

struct LoadResult {
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    std::string message() const;  // the errors, one per line
};

// Loads `path` (relative to the asset root, or absolute) into the empty scene.
LoadResult loadScene(Scene& scene, AssetLibrary& assets, const std::string& path);
// Same, from JSON text; `source` names it in messages.
LoadResult loadSceneText(Scene& scene, AssetLibrary& assets, const std::string& text, const std::string& source);

} // namespace isles
