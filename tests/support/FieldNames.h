#pragma once
// The field names a class describes for scene data, in order: the data contract tests compare them
// with the names scene files use.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace isles::test {

struct FieldNames : Fields {
    std::vector<std::string> names;
    void field(const char* name, FieldRef) override { names.emplace_back(name); }
};

template <class T> std::vector<std::string> fieldsOf(T& described) {
    FieldNames f;
    described.describe(f);
    return f.names;
}

struct ComponentFields {
    const char* type;
    std::vector<std::string> fields;
};

// Each type is registered and describes exactly these fields, in this order.
inline void expectComponentFields(const ComponentRegistry& registry, GameObject& holder,
                                  std::initializer_list<ComponentFields> expected) {
    for (const auto& c : expected) {
        Component* made = registry.create(c.type, holder);
        ASSERT_NE(made, nullptr) << c.type;
        EXPECT_EQ(fieldsOf(*made), c.fields) << c.type;
    }
}

} // namespace isles::test
