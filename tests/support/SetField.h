#pragma once
// Sets one described field of a component the way scene data does, private fields included.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace isles::test {

template <class T> void setField(Component& c, std::string_view name, T value) {
    struct Setter : Fields {
        std::string_view name;
        T value;
        bool found = false;
        void field(const char* n, FieldRef ref) override {
            if (n == name && ref.type == fieldTypeOf<T>()) {
                *static_cast<T*>(ref.ptr) = value;
                found = true;
            }
        }
    } s;
    s.name = name;
    s.value = value;
    c.describe(s);
    EXPECT_TRUE(s.found) << c.typeName() << " has no field " << name;
}

} // namespace isles::test
