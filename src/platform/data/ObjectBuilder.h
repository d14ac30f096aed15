#pragma once
// Builds scene objects from their JSON description: the shared engine of scene loading and template
// instantiation. References between objects are resolved once every object of the build exists.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"

namespace isles {

class AssetLibrary;
class Component;
class GameObject;
class Scene;

// Objects nest at most this many levels, counted across templates placed inside templates.
inline constexpr int kMaxObjectDepth = 120;

class ObjectBuilder {
public:
    // `checkAbsolute` false leaves references to "/..." unchecked (templates checked on their own).
    ObjectBuilder(Scene& scene, AssetLibrary& assets, std::vector<std::string>& errors, bool checkAbsolute = true);

    // Builds one object (or a template copy) and its subtree; `source` is the file being read.
    GameObject* build(const nlohmann::json& j, GameObject* parent, GameObject* instanceRoot, const std::string& source);
    // Resolves the references recorded by build(); errors go to the error list.
    void resolve();

    // Reads the fields of a component or data asset from a JSON object.
    void readFields(const nlohmann::json& obj, const std::string& context, GameObject* self, GameObject* instanceRoot,
                    void (*describe)(void*, Fields&), void* target, const std::set<std::string>& reserved);

private:
    struct Fixup {
        void* slot;
        const FieldType* type;
        std::string ref;
        GameObject* self;
        GameObject* instanceRoot;
        std::string context;
    };
    friend class JsonFieldReader;

    Scene& scene_;
    AssetLibrary& assets_;
    std::vector<std::string>& errors_;
    bool checkAbsolute_;
    std::vector<Fixup> fixups_;
    int depth_ = 0;  // objects being built, outermost first (templates included)

    void error(const std::string& context, const std::string& message);
    void readValue(const nlohmann::json& v, FieldRef ref, const std::string& context, GameObject* self,
                   GameObject* instanceRoot);
    void applyTransform(const nlohmann::json& j, GameObject& o, const std::string& where);
    void addComponents(const nlohmann::json& list, GameObject& o, GameObject* instanceRoot, const std::string& source);
    void applyOverrides(const nlohmann::json& overrides, GameObject& root, GameObject* outerRoot, const std::string& source);
    GameObject* resolvePath(const std::string& path, GameObject* self, GameObject* instanceRoot, std::string& why) const;
};

} // namespace isles
