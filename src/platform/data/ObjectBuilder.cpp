#include "platform/data/ObjectBuilder.h"

#include <cmath>

#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonText.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"

namespace isles {

using nlohmann::json;

namespace {

const std::set<std::string> kComponentKeys{"type", "enabled"};
const std::set<std::string> kNoKeys{};
const std::set<std::string> kObjectKeys{"name", "tag", "active", "position", "rotation", "scale", "components",
                                        "children", "prefab", "overrides"};

std::string objectContext(const std::string& source, GameObject& o) { return source + ": object " + o.path(); }

bool parseHexColour(const std::string& s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int v = 0;
        for (int k = 1; k <= 2; ++k) {
            const char ch = s[i + std::size_t(k)];
            int d;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            else return false;
            v = v * 16 + d;
        }
        c[i / 2] = float(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

} // namespace

// Reads the described fields of one record from a JSON object and remembers which keys it used.
class JsonFieldReader : public Fields {
public:
    JsonFieldReader(ObjectBuilder& b, const json& obj, std::string context, GameObject* self, GameObject* root)
        : b_(b), obj_(obj), context_(std::move(context)), self_(self), root_(root) {}

    void field(const char* name, FieldRef ref) override {
        seen_.insert(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) return;
        b_.readValue(*it, ref, prefix() + name, self_, root_);
    }

    void checkUnknown(const std::set<std::string>& reserved) {
        for (auto it = obj_.begin(); it != obj_.end(); ++it) {
            if (seen_.count(it.key()) || reserved.count(it.key())) continue;
            b_.errors_.push_back(prefix() + it.key() + ": unknown field");  // names file, object, component
        }
    }

    // Component contexts end in "field "; nested records continue with a dot.
    std::string prefix() const {
        return context_.empty() || context_.back() == ' ' ? context_ : context_ + ".";
    }

private:
    ObjectBuilder& b_;
    const json& obj_;
    std::string context_;
    GameObject* self_;
    GameObject* root_;
    std::set<std::string> seen_;
};

ObjectBuilder::ObjectBuilder(Scene& scene, AssetLibrary& assets, std::vector<std::string>& errors, bool checkAbsolute)
    : scene_(scene), assets_(assets), errors_(errors), checkAbsolute_(checkAbsolute) {}

void ObjectBuilder::error(const std::string& context, const std::string& message) {
    errors_.push_back(context + ": " + message);
}

void ObjectBuilder::readFields(const json& obj, const std::string& context, GameObject* self, GameObject* root,
                               void (*describe)(void*, Fields&), void* target, const std::set<std::string>& reserved) {
    if (!obj.is_object()) {
        error(context, "expected an object, got " + describeJson(obj));
        return;
    }
    // The context names the record; field names are appended after a ", field " marker.
    JsonFieldReader r(*this, obj, context, self, root);
    describe(target, r);
    r.checkUnknown(reserved);
}

void ObjectBuilder::readValue(const json& v, FieldRef ref, const std::string& ctx, GameObject* self, GameObject* root) {
    const FieldType& t = *ref.type;
    auto expected = [&](const char* what) { error(ctx, std::string("expected ") + what + ", got " + describeJson(v)); };
    switch (t.kind) {
    case FieldKind::Bool:
        if (!v.is_boolean()) return expected("true or false");
        *static_cast<bool*>(ref.ptr) = v.get<bool>();
        return;
    case FieldKind::Int:
        if (v.is_number_unsigned()) {
            if (v.get<unsigned long long>() > unsigned(INT32_MAX)) return expected("a 32-bit int");
            *static_cast<int*>(ref.ptr) = int(v.get<unsigned long long>());
            return;
        }
        if (v.is_number_integer()) {
            const auto x = v.get<long long>();
            if (x < INT32_MIN || x > INT32_MAX) return expected("a 32-bit int");
            *static_cast<int*>(ref.ptr) = int(x);
            return;
        }
        if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>() && std::fabs(v.get<double>()) < 2e9) {
            *static_cast<int*>(ref.ptr) = int(v.get<double>());
            return;
        }
        return expected("an int");
    case FieldKind::Float:
        if (!jsonToFloat(v, *static_cast<float*>(ref.ptr))) return expected("a number within the float range");
        return;
    case FieldKind::String:
        if (!v.is_string()) return expected("a string");
        *static_cast<std::string*>(ref.ptr) = v.get<std::string>();
        return;
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Vec4: {
        const std::size_t n = t.kind == FieldKind::Vec2 ? 2 : t.kind == FieldKind::Vec3 ? 3 : 4;
        float* out = static_cast<float*>(ref.ptr);
        if (n == 4 && v.is_string()) {
            glm::vec4 c;
            if (!parseHexColour(v.get<std::string>(), c)) return expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            for (int i = 0; i < 4; ++i) out[i] = c[i];
            return;
        }
        if (!v.is_array() || v.size() != n) {
            return expected(n == 2 ? "[x, y]" : n == 3 ? "[x, y, z]" : "[r, g, b, a] or \"#RRGGBB\"");
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!jsonToFloat(v[i], out[i])) return expected("numbers within the float range");
        }
        return;
    }
    case FieldKind::Enum: {
        if (!v.is_string()) return expected("a name");
        const auto names = t.enumNames();
        const std::string s = v.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == s) {
                t.setEnum(ref.ptr, int(i));
                return;
            }
        }
        std::string list;
        for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        return error(ctx, "unknown value \"" + s + "\" (one of: " + list + ")");
    }
    case FieldKind::Record:
        if (!v.is_object()) return expected("an object");
        return readFields(v, ctx, self, root, t.describe, ref.ptr, kNoKeys);
    case FieldKind::Array: {
        if (!v.is_array()) return expected("an array");
        t.resize(ref.ptr, v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            readValue(v[i], FieldRef{t.element, t.at(ref.ptr, i)}, ctx + "[" + std::to_string(i) + "]", self, root);
        }
        return;
    }
    case FieldKind::AssetRef: {
        if (v.is_null()) {
            *static_cast<void**>(ref.ptr) = nullptr;
            return;
        }
        if (!v.is_string()) return expected("an asset path");
        std::vector<std::string> why;
        Asset* a = assets_.load(v.get<std::string>(), why);
        if (!a) {
            for (auto& w : why) error(ctx, w);
            return;
        }
        void* cast = t.castAsset(a);
        if (!cast) return error(ctx, std::string("\"") + v.get<std::string>() + "\" is a " + a->typeName() + ", expected a " + t.name);
        *static_cast<void**>(ref.ptr) = cast;
        return;
    }
    case FieldKind::ComponentRef:
    case FieldKind::ObjectRef:
        if (v.is_null()) {
            *static_cast<void**>(ref.ptr) = nullptr;
            return;
        }
        if (!v.is_string()) return expected("a reference (an object path)");
        if (!self) return error(ctx, "data assets cannot refer to scene objects");
        fixups_.push_back(Fixup{ref.ptr, &t, v.get<std::string>(), self, root, ctx});
        return;
    }
}

void ObjectBuilder::applyTransform(const json& j, GameObject& o, const std::string& where) {
    glm::vec3 v;
    auto read3 = [&](const char* key, bool allowScalar) -> bool {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (allowScalar && it->is_number()) {
            float s = 0;
            if (jsonToFloat(*it, s)) {
                v = glm::vec3(s);
                return true;
            }
        } else if (it->is_array() && it->size() == 3 && jsonToFloat((*it)[0], v.x) && jsonToFloat((*it)[1], v.y) &&
                   jsonToFloat((*it)[2], v.z)) {
            return true;
        }
        error(where + ", " + key, "expected [x, y, z] within the float range, got " + describeJson(*it));
        return false;
    };
    if (read3("position", false)) o.transform().setLocalPosition(v);
    if (read3("rotation", false)) o.transform().setLocalEulerAngles(v);
    if (read3("scale", true)) o.transform().setLocalScale(v);
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string()) o.setTag(it->get<std::string>());
        else error(where + ", tag", "expected a string");
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean()) o.setActive(it->get<bool>());
        else error(where + ", active", "expected true or false");
    }
}

void ObjectBuilder::addComponents(const json& list, GameObject& o, GameObject* root, const std::string& source) {
    const std::string where = objectContext(source, o);
    if (!list.is_array()) return error(where, "\"components\" must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& cj = list[i];
        auto typeIt = cj.find("type");
        if (!cj.is_object() || typeIt == cj.end() || !typeIt->is_string()) {
            error(where + ", components[" + std::to_string(i) + "]", "expected an object with a \"type\"");
            continue;
        }
        const std::string type = typeIt->get<std::string>();
        Component* c = assets_.registry().create(type, o);
        if (!c) {
            error(where + ", component " + type, "unknown component type");
            continue;
        }
        const std::string ctx = where + ", component " + type + ", field";
        if (auto en = cj.find("enabled"); en != cj.end()) {
            if (en->is_boolean()) c->setEnabled(en->get<bool>());
            else error(ctx + " enabled", "expected true or false");
        }
        readFields(cj, ctx + " ", &o, root, [](void* p, Fields& f) { static_cast<Component*>(p)->describe(f); }, c,
                   kComponentKeys);
    }
}

void ObjectBuilder::applyOverrides(const json& overrides, GameObject& inst, GameObject* outerRoot, const std::string& source) {
    const std::string where = objectContext(source, inst);
    if (!overrides.is_object()) return error(where, "\"overrides\" must be an object");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string key = it.key();
        const std::size_t colon = key.rfind(':');
        const std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
        const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
        GameObject* target = &inst;
        if (!path.empty()) {
            std::string why;
            target = resolvePath(path, &inst, &inst, why);
            if (!target) {
                error(where + ", overrides \"" + key + "\"", why);
                continue;
            }
        }
        Component* c = nullptr;
        for (auto& comp : target->components())
            if (comp->typeName() == type) {
                c = comp.get();
                break;
            }
        if (!c) {
            error(where + ", overrides \"" + key + "\"", "the template has no component " + type + " there");
            continue;
        }
        const std::string ctx = objectContext(source, *target) + ", component " + type + ", field";
        readFields(*it, ctx + " ", target, outerRoot, [](void* p, Fields& f) { static_cast<Component*>(p)->describe(f); },
                   c, {"enabled"});
        if (!it->is_object()) continue;
        if (auto en = it->find("enabled"); en != it->end()) {
            if (en->is_boolean()) c->setEnabled(en->get<bool>());
            else error(ctx + " enabled", "expected true or false, got " + describeJson(*en));
        }
    }
}

GameObject* ObjectBuilder::build(const json& j, GameObject* parent, GameObject* root, const std::string& source) {
    const std::string parentPath = parent ? parent->path() : "";
    if (depth_ >= kMaxObjectDepth) {
        error(source + ": under " + (parentPath.empty() ? "/" : parentPath),
              "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    struct Deeper {
        int& d;
        explicit Deeper(int& depth) : d(++depth) {}
        ~Deeper() { --d; }
    } deeper(depth_);
    if (!j.is_object()) {
        error(source + ": under " + (parentPath.empty() ? "/" : parentPath), "expected an object, got " + describeJson(j));
        return nullptr;
    }
    auto nameIt = j.find("name");
    if (nameIt != j.end() && !nameIt->is_string()) {
        error(source + ": under " + (parentPath.empty() ? "/" : parentPath), "\"name\" must be a string");
        return nullptr;
    }

    GameObject* o = nullptr;
    if (auto pf = j.find("prefab"); pf != j.end()) {
        if (!pf->is_string()) {
            error(source + ": under " + (parentPath.empty() ? "/" : parentPath), "\"prefab\" must be a template path");
            return nullptr;
        }
        std::vector<std::string> why;
        Asset* a = assets_.load(pf->get<std::string>(), why);
        auto* prefab = dynamic_cast<Prefab*>(a);
        if (!prefab) {
            const std::string ctx = source + ": object " + parentPath + "/" + (nameIt != j.end() ? nameIt->get<std::string>() : "?");
            if (a) error(ctx, "\"" + pf->get<std::string>() + "\" is not a template");
            for (auto& w : why) error(ctx, w);
            return nullptr;
        }
        o = build(prefab->root(), parent, nullptr, prefab->path());
        if (!o) return nullptr;
        if (nameIt != j.end()) o->setName(nameIt->get<std::string>());
        applyTransform(j, *o, objectContext(source, *o));
        if (auto ov = j.find("overrides"); ov != j.end()) applyOverrides(*ov, *o, root, source);
    } else {
        o = scene_.createObject(nameIt != j.end() ? nameIt->get<std::string>() : "GameObject", parent);
        if (!root) root = o;  // the root of a template copy
        applyTransform(j, *o, objectContext(source, *o));
        if (j.contains("overrides")) error(objectContext(source, *o), "\"overrides\" needs a \"prefab\"");
    }
    const std::string where = objectContext(source, *o);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) error(where, "unknown key \"" + it.key() + "\"");
    if (auto cs = j.find("components"); cs != j.end()) addComponents(*cs, *o, root ? root : o, source);
    if (auto ch = j.find("children"); ch != j.end()) {
        if (!ch->is_array()) error(where, "\"children\" must be an array");
        else
            for (const json& c : *ch) build(c, o, root ? root : o, source);
    }
    return o;
}

GameObject* ObjectBuilder::resolvePath(const std::string& path, GameObject* self, GameObject* root, std::string& why) const {
    GameObject* at = self;
    std::string rest = path;
    if (path.rfind("/", 0) == 0) {
        GameObject* o = scene_.findObject(path);
        if (!o) why = "no object at \"" + path + "\"";
        return o;
    }
    if (path == "~" || path.rfind("~/", 0) == 0) {
        if (!root) {
            why = "\"~\" is only meaningful inside a template";
            return nullptr;
        }
        at = root;
        rest = path.size() > 2 ? path.substr(2) : "";
    }
    // `at` null stands for the scene root, above the root objects.
    bool atSceneRoot = false;
    std::size_t start = 0;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/', start);
        const std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            if (atSceneRoot) {
                why = "\"" + path + "\" climbs above the scene root";
                return nullptr;
            }
            at = at->parent();
            atSceneRoot = at == nullptr;
        } else if (!part.empty() && part != ".") {
            GameObject* next = nullptr;
            if (atSceneRoot) {
                for (GameObject* r : scene_.roots())
                    if (r->alive() && r->name() == part) {
                        next = r;
                        break;
                    }
            } else {
                next = at->findChild(part);
            }
            if (!next) {
                why = "no object \"" + part + "\" under " + (atSceneRoot ? std::string("the scene root") : at->path()) +
                      " (reference \"" + path + "\")";
                return nullptr;
            }
            at = next;
            atSceneRoot = false;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (atSceneRoot) {
        why = "\"" + path + "\" names the scene root, not an object";
        return nullptr;
    }
    return at;
}

void ObjectBuilder::resolve() {
    for (const Fixup& f : fixups_) {
        std::string path = f.ref;
        std::string type;
        if (f.type->kind == FieldKind::ComponentRef) {
            if (const std::size_t colon = path.rfind(':'); colon != std::string::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
        }
        if (path.empty()) path.assign(1, '.');  // assign(): GCC 12 warns falsely on = "."
        if (!checkAbsolute_ && path[0] == '/') continue;
        std::string why;
        GameObject* o = resolvePath(path, f.self, f.instanceRoot, why);
        if (!o) {
            error(f.context, "dangling reference: " + why);
            continue;
        }
        if (f.type->kind == FieldKind::ObjectRef) {
            *static_cast<GameObject**>(f.slot) = o;
            continue;
        }
        void* found = nullptr;
        for (auto& c : o->components()) {
            if (!type.empty() && type != c->typeName()) continue;
            if ((found = f.type->castComponent(c.get()))) break;
        }
        if (!found) {
            error(f.context, "dangling reference: " + o->path() + " has no " + (type.empty() ? f.type->name : type) +
                                 (type.empty() || type == f.type->name ? "" : std::string(" that is a ") + f.type->name));
            continue;
        }
        *static_cast<void**>(f.slot) = found;
    }
    fixups_.clear();
}

} // namespace isles
