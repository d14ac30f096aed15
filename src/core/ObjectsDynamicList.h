#pragma once
// The registry of everything that moves resources around, gathered once by the setup sequence:
// every inventory of the scene, those on switched-off objects included, in scene order. It never
// changes afterwards; users that care about activity test it themselves.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class HeldResources;

class ObjectsDynamicList : public Component {
    ISLES_COMPONENT(ObjectsDynamicList)
public:
    // Set at creation, the last one created winning; cleared when that component goes away with
    // its scene.
    static inline ObjectsDynamicList* instance = nullptr;

    GameObject* player = nullptr;
    std::vector<HeldResources*> allCharactersHeldResources;
    // depositOperators and resourceOperators join here, in that order, with deposits and pieces.

    ~ObjectsDynamicList() override;

    // Fills the registries; called only by the setup sequence.
    void SetupObjectsDynamicLists();

    void onCreate() override;
    void describe(Fields& f) override;
};

} // namespace isles
