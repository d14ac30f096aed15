#include "platform/scene/Operations.h"

#include "platform/scene/Component.h"

namespace isles {

const Operations::Call* Operations::find(std::string_view name) const {
    for (auto& e : entries_)
        if (name == e.name) return &e.call;
    return nullptr;
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.emplace_back(e.name);
    return out;
}

bool invokeOperation(Component& component, std::string_view name, std::string_view argument) {
    Operations ops;
    component.operations(ops);
    const Operations::Call* call = ops.find(name);
    if (!call) return false;
    (*call)(argument);
    return true;
}

bool hasOperation(Component& component, std::string_view name) {
    Operations ops;
    component.operations(ops);
    return ops.find(name) != nullptr;
}

} // namespace isles
