/*
 * Turns each field's C++ type into a runtime descriptor, so that code without templates can read
 * and write fields. A class's describe() hands its members to Fields::operator(), which pairs each
 * member's address with the descriptor from fieldTypeOf and passes both to the virtual field().
 * The visitor there picks its action by kind and goes through the descriptor's function pointers.
 * Descriptors are static, one per type, so pointers to them can be kept and shared freely.
 */
#pragma once
// One description of a component's (or record's, or data asset's) fields, written once per class:
//
//     void describe(Fields& f) override {
//         f("requiredResources", requiredResources);
//         f("capacity", capacity);
//     }
//
// The scene loader, the state report and any inspector walk that description. Supported field types:
// bool, int, float, std::string, glm::vec2/vec3/vec4 (colours are vec4), enums with an
// `enumNames(T)` overload, records (structs with a `describe(Fields&)` member), std::vector of any of
// these, and references: pointers to components, to GameObject, and to assets (Sprite, data assets,
// templates).
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace isles {

class Component;
class GameObject;
class Asset;
class Fields;

enum class FieldKind {
    Bool, Int, Float, String, Vec2, Vec3, Vec4, Enum, Record, Array, ComponentRef, ObjectRef, AssetRef
};

// Only the function pointers that belong to the kind are set and the others stay null, so look at
// kind before calling one. The void pointers passed in must address an object of exactly the
// described type, because the functions cast without checking.
struct FieldType {
    FieldKind kind;
    const char* name;  // for messages: "int", "HeldResources", "array of Resources"
    // Record
    void (*describe)(void* obj, Fields& f) = nullptr;
    // Array
    const FieldType* element = nullptr;
    std::size_t (*size)(const void* v) = nullptr;
    void (*resize)(void* v, std::size_t n) = nullptr;
    // There is no bounds check: i must be below size(v). The returned address holds only until the
    // next resize, which may move the elements.
    void* (*at)(void* v, std::size_t i) = nullptr;
    // References: the candidate as the field's pointee type, or null when it is of another type.
    void* (*castComponent)(Component* c) = nullptr;
    void* (*castAsset)(Asset* a) = nullptr;
    // Enum
    std::span<const std::string_view> (*enumNames)() = nullptr;
    int (*getEnum)(const void* v) = nullptr;
    // The number is cast to the enum as it is, so the caller has to make sure that it stands for a
    // real enumerator.
    void (*setEnum)(void* v, int value) = nullptr;
};

// Owns nothing: ptr is the address of the member itself, so a write through it changes the
// described object, and it must not outlive that object.
struct FieldRef {
    const FieldType* type;
    void* ptr;
};

template <class T> const FieldType* fieldTypeOf();

class Fields {
public:
    virtual ~Fields() = default;

    template <class T> void operator()(const char* name, T& value) { field(name, FieldRef{fieldTypeOf<T>(), &value}); }

    virtual void field(const char* name, FieldRef ref) = 0;
};

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Element = T; };

template <class T> concept Record = requires(T t, Fields& f) { t.describe(f); } && !std::is_pointer_v<T>;
// An enum without a matching enumNames overload fails this test and ends at the static_assert in
// fieldTypeOf.
template <class T> concept NamedEnum = std::is_enum_v<T> && requires(T t) { enumNames(t); };

// Descriptors keep the returned pointer, so a kTypeName must last as long as the program.
template <class T> constexpr const char* recordName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return "record";
}

} // namespace detail

template <class T> const FieldType* fieldTypeOf() {
    using detail::IsVector;
    if constexpr (std::is_same_v<T, bool>) {
        static const FieldType t{FieldKind::Bool, "bool"};
        return &t;
    } else if constexpr (std::is_same_v<T, int>) {
        static const FieldType t{FieldKind::Int, "int"};
        return &t;
    } else if constexpr (std::is_same_v<T, float>) {
        static const FieldType t{FieldKind::Float, "float"};
        return &t;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static const FieldType t{FieldKind::String, "string"};
        return &t;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        static const FieldType t{FieldKind::Vec2, "vector2"};
        return &t;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        static const FieldType t{FieldKind::Vec3, "vector3"};
        return &t;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        static const FieldType t{FieldKind::Vec4, "colour or vector4"};
        return &t;
    } else if constexpr (detail::NamedEnum<T>) {
        static const FieldType t = [] {
            FieldType f{FieldKind::Enum, "enum"};
            // T{} only selects the overload. The span is a view, so the names must be stored
            // somewhere that outlives the call, such as a static array.
            f.enumNames = [] { return std::span<const std::string_view>(enumNames(T{})); };
            f.getEnum = [](const void* v) { return int(*static_cast<const T*>(v)); };
            f.setEnum = [](void* v, int x) { *static_cast<T*>(v) = T(x); };
            return f;
        }();
        return &t;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        static const FieldType t = [] {
            FieldType f{FieldKind::Array, "array"};
            // Nested lists resolve by recursion: a vector of vectors of int gives Array, whose
            // element is Array, whose element is Int.
            f.element = fieldTypeOf<E>();
            f.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
            f.resize = [](void* v, std::size_t n) { static_cast<T*>(v)->resize(n); };
            f.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
            return f;
        }();
        return &t;
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        // Matched by exact type before the base class tests below, which would need GameObject to
        // be a complete type; here a forward declaration is enough.
        static const FieldType t{FieldKind::ObjectRef, "scene object"};
        return &t;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        using C = std::remove_pointer_t<T>;
        static const FieldType t = [] {
            FieldType f{FieldKind::ComponentRef, detail::recordName<C>()};
            // The result is already adjusted to C*, which can differ from the Component address
            // under multiple inheritance, so it must be stored as a C*. This also needs C to be
            // complete where the template is instantiated.
            f.castComponent = [](Component* c) -> void* { return dynamic_cast<C*>(c); };
            return f;
        }();
        return &t;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_pointer_t<T>>) {
        using A = std::remove_pointer_t<T>;
        static const FieldType t = [] {
            FieldType f{FieldKind::AssetRef, detail::recordName<A>()};
            f.castAsset = [](Asset* a) -> void* { return dynamic_cast<A*>(a); };
            return f;
        }();
        return &t;
    } else if constexpr (detail::Record<T>) {
        static const FieldType t = [] {
            FieldType f{FieldKind::Record, detail::recordName<T>()};
            // The members are visited only when this is called, not while the descriptor is built,
            // so a record may hold a vector of its own type without endless recursion.
            f.describe = [](void* obj, Fields& fl) { static_cast<T*>(obj)->describe(fl); };
            return f;
        }();
        return &t;
    } else {
        // The condition depends on T so that it fails only for a type that reaches this branch; a
        // plain false could reject the template outright.
        static_assert(sizeof(T) == 0, "this field type cannot be described");
        return nullptr;
    }
}

} // namespace isles
