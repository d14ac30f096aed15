/*
 * Looks up the factory registered under a type name and runs it, so that scene data can create
 * components and data assets from text; an unknown name gives null.
 */
#include "platform/data/ComponentRegistry.h"

namespace isles {

Component* ComponentRegistry::create(std::string_view type, GameObject& object) const {
    auto it = components_.find(type);
    return it == components_.end() ? nullptr : it->second(object);
}

std::unique_ptr<Asset> ComponentRegistry::createAsset(std::string_view type) const {
    auto it = assets_.find(type);
    return it == assets_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::componentNames() const {
    std::string out;
    for (auto& [name, fn] : components_) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

} // namespace isles
