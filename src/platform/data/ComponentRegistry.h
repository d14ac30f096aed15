#pragma once
// The component and data-asset classes that scene data may name in "type", each registered once:
//
//     void registerEconomyComponents(ComponentRegistry& r) {
//         r.add<HeldResources>();
//         r.addAsset<BackpackData>();
//     }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Asset.h"
#include "platform/scene/GameObject.h"

namespace isles {

class ComponentRegistry {
public:
    template <class T> void add() {
        components_[T::kTypeName] = [](GameObject& o) -> Component* { return o.addComponent<T>(); };
    }
    template <class T> void addAsset() {
        assets_[T::kTypeName] = [] { return std::unique_ptr<Asset>(new T()); };
    }

    bool hasComponent(std::string_view type) const { return components_.count(std::string(type)) > 0; }
    // Null when the type is not registered.
    Component* create(std::string_view type, GameObject& object) const;
    std::unique_ptr<Asset> createAsset(std::string_view type) const;

    // Every registered type name, for messages that list what is known.
    std::string componentNames() const;

private:
    std::map<std::string, std::function<Component*(GameObject&)>, std::less<>> components_;
    std::map<std::string, std::function<std::unique_ptr<Asset>()>, std::less<>> assets_;
};

} // namespace isles
