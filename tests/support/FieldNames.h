#pragma once
// The field names a class describes for scene data, in order: the data contract tests compare them
// with the names scene files use.
#include <string>
#include <vector>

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

} // namespace isles::test
