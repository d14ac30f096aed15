#pragma once
// Builds scene objects from their JSON description: the shared engine of scene loading and template
// instantiation. References between objects are resolved once every object of the build exists.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonText.h"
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

    // Builds one object (or a template copy) and its subtree; `source` is the file being read and
    // outlives the builder, as does the JSON value.
    GameObject* build(const JsonValue& j, GameObject* parent, GameObject* instanceRoot, const std::string& source);
    // Resolves the references recorded by build(); errors go to the error list.
    void resolve();

    // Reads the fields of a data asset from a JSON object; messages start with `context`
    // ("data/Backpack.json: field "), and the keys in `reserved` are not fields.
    void readFields(const JsonValue& obj, const std::string& context, void (*describe)(void*, Fields&), void* target,
                    std::initializer_list<std::string_view> reserved);

    // Where a value sits, for messages. The text is made only when there is a message to give:
    // a record (a component of an object, or a data asset) and the field path within it.
    struct Record {
        const std::string* source = nullptr;  // with `object` and `type`: "<source>: object <path>, component <type>, field "
        GameObject* object = nullptr;
        const char* type = nullptr;
        const std::string* text = nullptr;  // or this text
        std::string str() const;
    };
    struct FieldPath {
        const FieldPath* outer = nullptr;
        const char* name = nullptr;  // a field; null: element `index` of the array `outer`
        std::size_t index = 0;
        void appendTo(std::string& out) const;
    };

private:
    struct Fixup {
        void* slot;
        const FieldType* type;
        std::string_view ref;  // in the JSON value being built
        GameObject* self;
        GameObject* instanceRoot;
        Record record;
        std::string field;
    };
    friend class JsonFieldReader;

    Scene& scene_;
    AssetLibrary& assets_;
    std::vector<std::string>& errors_;
    bool checkAbsolute_;
    std::vector<Fixup> fixups_;
    int depth_ = 0;  // objects being built, outermost first (templates included)

    void error(const std::string& context, const std::string& message);
    void error(const Record& r, const FieldPath* at, const std::string& message);
    void readRecord(const JsonValue& obj, const Record& r, const FieldPath* at, GameObject* self, GameObject* instanceRoot,
                    void (*describe)(void*, Fields&), void* target, std::initializer_list<std::string_view> reserved);
    void readValue(const JsonValue& v, FieldRef ref, const Record& r, const FieldPath& at, GameObject* self,
                   GameObject* instanceRoot);
    struct ObjectKeys;
    void applyTransform(const ObjectKeys& keys, GameObject& o, const std::string& source);
    void addComponents(const JsonValue& list, GameObject& o, GameObject* instanceRoot, const std::string& source);
    void applyOverrides(const JsonValue& overrides, GameObject& root, GameObject* outerRoot, const std::string& source);
    GameObject* resolvePath(std::string_view path, GameObject* self, GameObject* instanceRoot, std::string& why) const;
};

} // namespace isles
