/*
 * Builds game objects from the JSON of scenes and templates, and fills the fields of components
 * and data assets. build creates an object or a template copy, applies its keys, adds components
 * and recurses into the children; readRecord lets a describe function walk the fields and
 * readValue writes the values into place. References to objects may point at parts of the tree
 * that do not exist yet, so they are queued in fixups_ and looked up by resolve, which must run
 * once the building is done. Mistakes go to errors_ and reading carries on where it can, so one
 * pass may report several.
 */
#include "platform/data/ObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"

namespace isles {

namespace {

// ObjectKey below indexes this list, so the two must keep the same order: "scale" is at 5, and so
// is Scale.
constexpr std::string_view kObjectKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                            "scale", "components", "children", "prefab",   "overrides"};
enum ObjectKey { Name, Tag, Active, Position, Rotation, Scale, Components, Children, PrefabKey, Overrides, kKeyCount };

std::string objectContext(const std::string& source, const GameObject& o) { return source + ": object " + o.path(); }
// For mistakes found before the object exists: the message names its parent instead, or "/" for a
// root object.
std::string under(const std::string& source, const GameObject* parent) {
    return source + ": under " + (parent ? parent->path() : std::string("/"));
}

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Takes two hex digits at a time, at i + 1 and i + 2 to step over the '#'. "#FF8000" gives 1,
// 128/255 = 0.502 and 0, and alpha stays at its default of 1. out is written only once the whole
// text has proved good.
bool parseHexColour(std::string_view s, glm::vec4& out) {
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

// Collects the names a record describes (to tell its unknown keys apart).
struct FieldNames : Fields {
    std::vector<std::string_view> names;
    // Stores views, not copies, so the name texts must outlive this collector.
    void field(const char* name, FieldRef) override { names.emplace_back(name); }
};

// p must have been a Component* when it became a void*; a pointer to a derived class could hold a
// different address.
void describeComponent(void* p, Fields& f) { static_cast<Component*>(p)->describe(f); }

} // namespace

// Builds the start of a message, ready for a field path to follow. It is put together on demand,
// so values that read well cost no string work.
std::string ObjectBuilder::Record::str() const {
    if (text) return *text;
    return *source + ": object " + object->path() + ", component " + type + ", field ";
}

// A path is a chain of links from the innermost field outwards, written here from the outer end. A
// link without a name is an array element: cost inside element 2 of items comes out as
// "items[2].cost".
void ObjectBuilder::FieldPath::appendTo(std::string& out) const {
    if (outer) outer->appendTo(out);
    if (!name) {
        out += '[';
        out += std::to_string(index);
        out += ']';
        return;
    }
    if (outer) out += '.';  // fields of nested records continue with a dot
    out += name;
}

// The keys of an object's description, found in one pass over it; of a key written twice the last
// counts.
struct ObjectBuilder::ObjectKeys {
    const JsonValue* at[kKeyCount] = {};
    // Just a flag; build goes over the keys again to name the unknown ones when it is set.
    bool unknown = false;
    explicit ObjectKeys(const JsonValue& j) {
        for (const auto& m : j.GetObject()) {
            const auto* k = std::find(std::begin(kObjectKeys), std::end(kObjectKeys), jsonString(m.name));
            if (k == std::end(kObjectKeys)) unknown = true;
            else at[k - std::begin(kObjectKeys)] = &m.value;
        }
    }
    const JsonValue* operator[](ObjectKey k) const { return at[k]; }
};

// Reads the described fields of one record from a JSON object and notes which keys it used.
class JsonFieldReader : public Fields {
public:
    JsonFieldReader(ObjectBuilder& b, const JsonValue& obj, const ObjectBuilder::Record& r,
                    const ObjectBuilder::FieldPath* at, GameObject* self, GameObject* root)
        : b_(b), obj_(obj), record_(r), at_(at), self_(self), root_(root) {}

    // Called by describe for a field of the record. If the key is absent the field keeps its
    // present value, which is what lets an override change just the fields it names.
    void field(const char* name, FieldRef ref) override {
        const std::string_view key(name);
        // Of a key written twice the last counts.
        const auto begin = obj_.MemberBegin();
        for (auto it = obj_.MemberEnd(); it != begin;) {
            --it;
            if (jsonString(it->name) != key) continue;
            const std::size_t i = std::size_t(it - begin);
            // Marks the key's position for checkUnknown. Positions from 64 on have no bit and are
            // left to its slower check by name.
            if (i < 64) used_ |= std::uint64_t(1) << i;
            const ObjectBuilder::FieldPath at{at_, name, 0};
            b_.readValue(it->value, ref, record_, at, self_, root_);
            return;
        }
    }

    // Reports the keys that are neither fields nor reserved, in sorted order. Nearly always every key
    // was used; only then is the list of field names asked for again.
    void checkUnknown(void (*describe)(void*, Fields&), void* target, std::initializer_list<std::string_view> reserved) {
        // An unmarked key is only a suspicion: it may lie past the 64th position, or be the
        // earlier copy of a key written twice. The names decide below.
        bool maybe = false;
        std::size_t i = 0;
        for (auto it = obj_.MemberBegin(); it != obj_.MemberEnd() && !maybe; ++it, ++i)
            maybe = (i >= 64 || !(used_ >> i & 1)) && !isOneOf(jsonString(it->name), reserved);
        if (!maybe) return;
        // Runs describe a second time with a collector that notes names and writes to no field.
        FieldNames known;
        describe(target, known);
        for (std::string_view key : jsonKeys(obj_)) {
            if (isOneOf(key, reserved) || std::find(known.names.begin(), known.names.end(), key) != known.names.end())
                continue;
            std::string text = record_.str();
            if (at_) {
                at_->appendTo(text);
                text += '.';
            }
            text += key;
            b_.errors_.push_back(text + ": unknown field");  // names file, object, component
        }
    }

private:
    ObjectBuilder& b_;
    const JsonValue& obj_;
    const ObjectBuilder::Record& record_;
    const ObjectBuilder::FieldPath* at_;
    GameObject* self_;
    GameObject* root_;
    std::uint64_t used_ = 0;  // which of the first 64 keys were read
};

ObjectBuilder::ObjectBuilder(Scene& scene, AssetLibrary& assets, std::vector<std::string>& errors, bool checkAbsolute)
    : scene_(scene), assets_(assets), errors_(errors), checkAbsolute_(checkAbsolute) {}

void ObjectBuilder::error(const std::string& context, const std::string& message) {
    errors_.push_back(context + ": " + message);
}

void ObjectBuilder::error(const Record& r, const FieldPath* at, const std::string& message) {
    std::string text = r.str();
    if (at) at->appendTo(text);
    errors_.push_back(text + ": " + message);
}

// Reads a record that belongs to no game object, such as a data asset. The null self makes
// readValue refuse references to scene objects.
void ObjectBuilder::readFields(const JsonValue& obj, const std::string& context, void (*describe)(void*, Fields&),
                               void* target, std::initializer_list<std::string_view> reserved) {
    Record r;
    r.text = &context;
    readRecord(obj, r, nullptr, nullptr, nullptr, describe, target, reserved);
}

void ObjectBuilder::readRecord(const JsonValue& obj, const Record& r, const FieldPath* at, GameObject* self,
                               GameObject* root, void (*describe)(void*, Fields&), void* target,
                               std::initializer_list<std::string_view> reserved) {
    if (!obj.IsObject()) return error(r, at, "expected an object, got " + describeJson(obj));
    JsonFieldReader reader(*this, obj, r, at, self, root);
    // The fields are read in the order describe lists them, not in the order of the JSON. This has
    // to come before checkUnknown, which relies on the marks left by the reader.
    describe(target, reader);
    reader.checkUnknown(describe, target, reserved);
}

// The kind in ref.type decides what ref.ptr is cast to. Records and arrays come back here for
// their parts with a longer path, so one call can fill a whole nested structure.
void ObjectBuilder::readValue(const JsonValue& v, FieldRef ref, const Record& r, const FieldPath& at, GameObject* self,
                              GameObject* root) {
    const FieldType& t = *ref.type;
    auto expected = [&](const char* what) { error(r, &at, std::string("expected ") + what + ", got " + describeJson(v)); };
    switch (t.kind) {
    case FieldKind::Bool:
        if (!v.IsBool()) return expected("true or false");
        *static_cast<bool*>(ref.ptr) = v.GetBool();
        return;
    case FieldKind::Int:
        // Whole numbers as written: without a sign (unsigned), with a minus (signed), or a float
        // that happens to be whole.
        if (v.IsUint64()) {
            // Compared before the cast, as a larger value would not fit: 2147483647 passes and
            // 2147483648 is refused.
            if (v.GetUint64() > unsigned(INT32_MAX)) return expected("a 32-bit int");
            *static_cast<int*>(ref.ptr) = int(v.GetUint64());
            return;
        }
        // Only negative numbers get this far, since the case above takes whole numbers from zero
        // up.
        if (v.IsInt64()) {
            const auto x = v.GetInt64();
            if (x < INT32_MIN || x > INT32_MAX) return expected("a 32-bit int");
            *static_cast<int*>(ref.ptr) = int(x);
            return;
        }
        // Accepts 1e3 as 1000 and refuses 2.5. The bound of 2e9 lies below the largest int, so the
        // cast cannot overflow.
        if (v.IsDouble() && std::floor(v.GetDouble()) == v.GetDouble() && std::fabs(v.GetDouble()) < 2e9) {
            *static_cast<int*>(ref.ptr) = int(v.GetDouble());
            return;
        }
        return expected("an int");
    case FieldKind::Float:
        // jsonToFloat writes only when it succeeds, so a bad value leaves the field as it was.
        if (!jsonToFloat(v, *static_cast<float*>(ref.ptr))) return expected("a number within the float range");
        return;
    case FieldKind::String:
        if (!v.IsString()) return expected("a string");
        static_cast<std::string*>(ref.ptr)->assign(jsonString(v));
        return;
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Vec4: {
        const std::size_t n = t.kind == FieldKind::Vec2 ? 2 : t.kind == FieldKind::Vec3 ? 3 : 4;
        // The vector is filled as consecutive floats, which lets one loop serve all three sizes.
        float* out = static_cast<float*>(ref.ptr);
        if (n == 4 && v.IsString()) {
            glm::vec4 c;
            if (!parseHexColour(jsonString(v), c)) return expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            for (int i = 0; i < 4; ++i) out[i] = c[i];
            return;
        }
        if (!v.IsArray() || v.Size() != n) {
            return expected(n == 2 ? "[x, y]" : n == 3 ? "[x, y, z]" : "[r, g, b, a] or \"#RRGGBB\"");
        }
        for (rapidjson::SizeType i = 0; i < n; ++i) {
            if (!jsonToFloat(v[i], out[i])) return expected("numbers within the float range");
        }
        return;
    }
    case FieldKind::Enum: {
        if (!v.IsString()) return expected("a name");
        const auto names = t.enumNames();
        const std::string_view s = jsonString(v);
        // The position in enumNames is the number handed to setEnum, so the third name sets 2. The
        // comparison is exact, including case.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == s) {
                t.setEnum(ref.ptr, int(i));
                return;
            }
        }
        std::string list;
        for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        return error(r, &at, "unknown value \"" + std::string(s) + "\" (one of: " + list + ")");
    }
    case FieldKind::Record:
        if (!v.IsObject()) return expected("an object");
        // Nothing is reserved in a nested record, so "type" or "enabled" is an unknown field there
        // unless the record describes it.
        return readRecord(v, r, &at, self, root, t.describe, ref.ptr, {});
    case FieldKind::Array: {
        if (!v.IsArray()) return expected("an array");
        // Sized in full before the loop, because the addresses of elements may be queued as
        // reference slots and must not move while the rest is read.
        t.resize(ref.ptr, v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            const FieldPath element{&at, nullptr, i};
            readValue(v[i], FieldRef{t.element, t.at(ref.ptr, i)}, r, element, self, root);
        }
        return;
    }
    case FieldKind::AssetRef: {
        if (v.IsNull()) {
            *static_cast<void**>(ref.ptr) = nullptr;
            return;
        }
        if (!v.IsString()) return expected("an asset path");
        // Collected separately so that the loader's messages can be given the place of this field
        // in front.
        std::vector<std::string> why;
        const std::string path(jsonString(v));
        Asset* a = assets_.load(path, why);
        if (!a) {
            for (auto& w : why) error(r, &at, w);
            return;
        }
        // The slot is later read as a pointer to the field's own class, so the result of the cast
        // is stored and not a, whose address may differ.
        void* cast = t.castAsset(a);
        if (!cast) return error(r, &at, "\"" + path + "\" is a " + a->typeName() + ", expected a " + t.name);
        *static_cast<void**>(ref.ptr) = cast;
        return;
    }
    case FieldKind::ComponentRef:
    case FieldKind::ObjectRef: {
        if (v.IsNull()) {
            *static_cast<void**>(ref.ptr) = nullptr;
            return;
        }
        if (!v.IsString()) return expected("a reference (an object path)");
        if (!self) return error(r, &at, "data assets cannot refer to scene objects");
        // The target may not be built yet, so the slot is noted for resolve. The record is copied
        // with its pointers: the source string and the object must still be alive when resolve
        // runs.
        Fixup& f = fixups_.emplace_back(Fixup{ref.ptr, &t, jsonString(v), self, root, r, {}});
        // Written out now because the links of the path live on the stack of the readValue calls
        // and are gone by the time resolve needs them.
        at.appendTo(f.field);
        return;
    }
    }
}

// Serves new objects and template copies alike: a key that is absent changes nothing, so a copy
// keeps the template's value. It also applies the tag and the active flag.
void ObjectBuilder::applyTransform(const ObjectKeys& j, GameObject& o, const std::string& source) {
    glm::vec3 v;
    // Returns true only when v holds a complete value. After a failure v may be half overwritten,
    // so callers must not use it then.
    auto read3 = [&](ObjectKey k, bool allowScalar) -> bool {
        const char* key = kObjectKeys[k].data();  // the names are NUL-ended literals
        const JsonValue* it = j[k];
        if (!it) return false;
        // One number stands for a uniform scale: 2 becomes (2, 2, 2). A number outside the float
        // range falls through to the error.
        if (allowScalar && it->IsNumber()) {
            float s = 0;
            if (jsonToFloat(*it, s)) {
                v = glm::vec3(s);
                return true;
            }
        } else if (it->IsArray() && it->Size() == 3 && jsonToFloat((*it)[0], v.x) && jsonToFloat((*it)[1], v.y) &&
                   jsonToFloat((*it)[2], v.z)) {
            return true;
        }
        error(objectContext(source, o) + ", " + key, "expected [x, y, z] within the float range, got " + describeJson(*it));
        return false;
    };
    // The three reads share v, so each value has to be applied before the next read.
    if (read3(Position, false)) o.transform().setLocalPosition(v);
    if (read3(Rotation, false)) o.transform().setLocalEulerAngles(v);
    if (read3(Scale, true)) o.transform().setLocalScale(v);
    if (const JsonValue* it = j[Tag]) {
        if (it->IsString()) o.setTag(std::string(jsonString(*it)));
        else error(objectContext(source, o) + ", tag", "expected a string");
    }
    if (const JsonValue* it = j[Active]) {
        if (it->IsBool()) o.setActive(it->GetBool());
        else error(objectContext(source, o) + ", active", "expected true or false");
    }
}

// Adds the listed components in order. A bad entry is reported and skipped, and the ones after it
// are still added. root is what "~" means in their references.
void ObjectBuilder::addComponents(const JsonValue& list, GameObject& o, GameObject* root, const std::string& source) {
    if (!list.IsArray()) return error(objectContext(source, o), "\"components\" must be an array");
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const JsonValue& cj = list[i];
        const JsonValue* typeIt = cj.IsObject() ? jsonFind(cj, "type") : nullptr;
        if (!typeIt || !typeIt->IsString()) {
            error(objectContext(source, o) + ", components[" + std::to_string(i) + "]", "expected an object with a \"type\"");
            continue;
        }
        const std::string_view type = jsonString(*typeIt);
        Component* c = assets_.registry().create(type, o);
        if (!c) {
            error(objectContext(source, o) + ", component " + std::string(type), "unknown component type");
            continue;
        }
        const Record r{&source, &o, typeIt->GetString(), nullptr};  // the type has no NUL: it was found
        if (const JsonValue* en = jsonFind(cj, "enabled")) {
            if (en->IsBool()) c->setEnabled(en->GetBool());
            else error(r.str() + "enabled", "expected true or false");
        }
        // "type" and "enabled" are dealt with above; reserving them keeps them from being reported
        // as unknown fields.
        readRecord(cj, r, nullptr, &o, root, describeComponent, c, {"type", "enabled"});
    }
}

void ObjectBuilder::applyOverrides(const JsonValue& overrides, GameObject& inst, GameObject* outerRoot,
                                   const std::string& source) {
    if (!overrides.IsObject()) return error(objectContext(source, inst), "\"overrides\" must be an object");
    // jsonKeys sorts the keys and drops repeats, so overrides are applied in sorted order and not
    // as written; jsonFind then picks the last value of a repeated key.
    for (std::string_view key : jsonKeys(overrides)) {
        const JsonValue& value = *jsonFind(overrides, key);
        // "Crown/Leaf:Mesh" splits into the path "Crown/Leaf" and the type "Mesh"; plain "Mesh"
        // has no path and means the root of the copy.
        const std::size_t colon = key.rfind(':');
        const std::string_view path = colon == std::string_view::npos ? std::string_view() : key.substr(0, colon);
        const std::string_view type = colon == std::string_view::npos ? key : key.substr(colon + 1);
        GameObject* target = &inst;
        if (!path.empty()) {
            std::string why;
            // The copy is passed as both start and root, so "~" in an override's key means the
            // copy itself.
            target = resolvePath(path, &inst, &inst, why);
            if (!target) {
                error(objectContext(source, inst) + ", overrides \"" + std::string(key) + "\"", why);
                continue;
            }
        }
        Component* c = nullptr;
        // Matches the exact type name and takes the first hit, so a second component of the same
        // type on that object cannot be reached this way.
        for (auto& comp : target->components())
            if (comp->typeName() == type) {
                c = comp.get();
                break;
            }
        if (!c) {
            error(objectContext(source, inst) + ", overrides \"" + std::string(key) + "\"",
                  "the template has no component " + std::string(type) + " there");
            continue;
        }
        const Record r{&source, target, c->typeName(), nullptr};
        // References in the override's values start from the target, while "~" stands for
        // outerRoot, the root on the side that wrote the override.
        readRecord(value, r, nullptr, target, outerRoot, describeComponent, c, {"enabled"});
        // readRecord has already reported this, and jsonFind needs an object.
        if (!value.IsObject()) continue;
        if (const JsonValue* en = jsonFind(value, "enabled")) {
            if (en->IsBool()) c->setEnabled(en->GetBool());
            else error(r.str() + "enabled", "expected true or false, got " + describeJson(*en));
        }
    }
}

// Builds the object described by j with everything below it. root is what "~" means in its
// references; null makes a newly created object its own root. Returns null, with a message, when
// the object could not be made.
GameObject* ObjectBuilder::build(const JsonValue& j, GameObject* parent, GameObject* root, const std::string& source) {
    // The count is of nested build calls, so a template copy uses one level for the placing object
    // and another for the template's root.
    if (depth_ >= kMaxObjectDepth) {
        error(under(source, parent), "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    // Lowers the count again on whichever return leaves this call.
    struct Deeper {
        int& d;
        explicit Deeper(int& depth) : d(++depth) {}
        ~Deeper() { --d; }
    } deeper(depth_);
    if (!j.IsObject()) {
        error(under(source, parent), "expected an object, got " + describeJson(j));
        return nullptr;
    }
    const ObjectKeys keys(j);
    const JsonValue* nameIt = keys[Name];
    if (nameIt && !nameIt->IsString()) {
        error(under(source, parent), "\"name\" must be a string");
        return nullptr;
    }

    GameObject* o = nullptr;
    if (const JsonValue* pf = keys[PrefabKey]) {
        if (!pf->IsString()) {
            error(under(source, parent), "\"prefab\" must be a template path");
            return nullptr;
        }
        std::vector<std::string> why;
        const std::string prefabPath(jsonString(*pf));
        Asset* a = assets_.load(prefabPath, why);
        // The cast of a null pointer is null too, so this one test covers both a failed load and
        // an asset of another kind.
        auto* prefab = dynamic_cast<Prefab*>(a);
        if (!prefab) {
            // The object does not exist yet, so its path is pieced together by hand: "/Camp/Tree",
            // or "/Camp/?" without a name.
            const std::string ctx = source + ": object " + (parent ? parent->path() : std::string()) + "/" +
                                    (nameIt ? std::string(jsonString(*nameIt)) : std::string("?"));
            if (a) error(ctx, "\"" + prefabPath + "\" is not a template");
            for (auto& w : why) error(ctx, w);
            return nullptr;
        }
        // The null root makes the copy its own "~", and the template's path makes messages from
        // inside it name the template's file.
        o = build(prefab->rootValue(), parent, nullptr, prefab->path());
        if (!o) return nullptr;
        if (nameIt) o->setName(std::string(jsonString(*nameIt)));
        applyTransform(keys, *o, source);
        // Runs before this description's own components and children are added, so overrides reach
        // only what came from the template.
        if (const JsonValue* ov = keys[Overrides]) applyOverrides(*ov, *o, root, source);
    } else {
        o = scene_.createObject(nameIt ? std::string(jsonString(*nameIt)) : std::string("GameObject"), parent);
        if (!root) root = o;  // the root of a template copy
        applyTransform(keys, *o, source);
        if (keys[Overrides]) error(objectContext(source, *o), "\"overrides\" needs a \"prefab\"");
    }
    if (keys.unknown) {
        for (std::string_view key : jsonKeys(j))
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
                error(objectContext(source, *o), "unknown key \"" + std::string(key) + "\"");
    }
    // With a prefab these come on top of the template's own components. root can still be null
    // here, for a copy built without one, and then the copy itself is "~".
    if (const JsonValue* cs = keys[Components]) addComponents(*cs, *o, root ? root : o, source);
    // A child that fails returns null, which is ignored: its message is noted and its siblings are
    // still built.
    if (const JsonValue* ch = keys[Children]) {
        if (!ch->IsArray()) error(objectContext(source, *o), "\"children\" must be an array");
        else
            for (const JsonValue& c : ch->GetArray()) build(c, o, root ? root : o, source);
    }
    return o;
}

// Follows "/Camp/Tree" from the scene root, "~/Door" from root, and other paths from self, with
// ".." for the parent and "." for the same object. Returns null with the reason in why when a step
// leads nowhere.
GameObject* ObjectBuilder::resolvePath(std::string_view path, GameObject* self, GameObject* root, std::string& why) const {
    GameObject* at = self;
    std::string_view rest = path;
    if (path.starts_with('/')) {
        GameObject* o = scene_.findObject(path);
        if (!o) why = "no object at \"" + std::string(path) + "\"";
        return o;
    }
    if (path == "~" || path.starts_with("~/")) {
        if (!root) {
            why = "\"~\" is only meaningful inside a template";
            return nullptr;
        }
        at = root;
        // Both "~" and "~/" leave nothing to walk and give root itself.
        rest = path.size() > 2 ? path.substr(2) : std::string_view();
    }
    // `at` null stands for the scene root, above the root objects.
    bool atSceneRoot = false;
    std::size_t start = 0;
    while (!rest.empty()) {
        // Cuts out one part per turn. "../Lid" gives ".." and then "Lid"; the empty part after a
        // trailing slash is skipped below.
        const std::size_t slash = rest.find('/', start);
        const std::string_view part = rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            if (atSceneRoot) {
                why = "\"" + std::string(path) + "\" climbs above the scene root";
                return nullptr;
            }
            // The parent of a root object is null, which moves the walk to the scene root. From
            // /Camp, "../Dock" thus finds the root object Dock, while "../.." is refused.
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
                why = "no object \"" + std::string(part) + "\" under " +
                      (atSceneRoot ? std::string("the scene root") : at->path()) + " (reference \"" + std::string(path) + "\")";
                return nullptr;
            }
            at = next;
            atSceneRoot = false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // The walk may pass through the scene root but not end there, as ".." from a root object
    // would.
    if (atSceneRoot) {
        why = "\"" + std::string(path) + "\" names the scene root, not an object";
        return nullptr;
    }
    return at;
}

// Fills the queued reference slots in the order they were queued. A lookup that fails is reported,
// leaves its slot untouched and does not stop the others.
void ObjectBuilder::resolve() {
    for (const Fixup& f : fixups_) {
        std::string_view path = f.ref;
        std::string_view type;
        // Only component references carry a type after the last colon, as in "../Dock:Crane". In
        // an object reference a colon is part of the name.
        if (f.type->kind == FieldKind::ComponentRef) {
            if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
        }
        // An empty path, as in ":Crane", means the object that holds the reference. It also has to
        // be replaced before the next line reads its first character.
        if (path.empty()) path = ".";
        // When a template is checked by itself, the scene that an absolute path refers to is not
        // there, so such references are passed over.
        if (!checkAbsolute_ && path[0] == '/') continue;
        std::string why;
        GameObject* o = resolvePath(path, f.self, f.instanceRoot, why);
        if (!o) {
            error(f.record.str() + f.field, "dangling reference: " + why);
            continue;
        }
        if (f.type->kind == FieldKind::ObjectRef) {
            *static_cast<GameObject**>(f.slot) = o;
            continue;
        }
        void* found = nullptr;
        // Takes the first component that casts to the field's class and, if a type was written,
        // has exactly that type name. Without one, a component of a derived class will do.
        for (auto& c : o->components()) {
            if (!type.empty() && type != c->typeName()) continue;
            if ((found = f.type->castComponent(c.get()))) break;
        }
        if (!found) {
            error(f.record.str() + f.field,
                  "dangling reference: " + o->path() + " has no " + (type.empty() ? std::string(f.type->name) : std::string(type)) +
                      (type.empty() || type == f.type->name ? "" : std::string(" that is a ") + f.type->name));
            continue;
        }
        *static_cast<void**>(f.slot) = found;
    }
    // The slots point into the objects just built; dropping them lets the builder be used again
    // without writing to them a second time.
    fixups_.clear();
}

} // namespace isles
