#pragma once
// The fixed pool of blank resource pieces, made once at scene setup. The manager's own object is the
// pool list: its children are exactly the pooled blanks, the one pooled longest first. Taking a piece
// moves it under `tempResourcesParent`; returning it puts it at the back of the list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class Prefab;
class ResourcePooling;
class ResourcesMultipliers;

class ResourcesPoolManager : public Component {
    ISLES_COMPONENT(ResourcesPoolManager)
public:
    // Set at creation; the last one created wins. Cleared when that component goes away.
    static inline ResourcesPoolManager* instance = nullptr;

    Prefab* BlankResourcePrefab = nullptr;
    int resourcesPoolSize = 0;  // makes resourcesPoolSize + 1 blanks
    ResourcesMultipliers* resourcesMultipliers = nullptr;
    GameObject* tempResourcesParent = nullptr;

    // Makes the blanks "Blank 0" ... "Blank <resourcesPoolSize>", switched off, under this object.
    void SetupResourcesPoolManager();
    // The pooled blank taken longest ago, dressed as `type` and active; the caller places it.
    // When every blank is in use, the piece taken longest ago is recalled first (handed over at once
    // if a collector had claimed it). Null only when the pool has no blank at all.
    GameObject* GetResourcePrefab(std::string_view type);

    // Every blank made, pooled or not, in the order they were made.
    const std::vector<ResourcePooling*>& blanks() const { return blanks_; }

    ~ResourcesPoolManager() override;
    void onCreate() override { instance = this; }
    void describe(Fields& f) override;

private:
    std::vector<ResourcePooling*> blanks_;
    std::uint64_t takes_ = 0;

    void recallOldestInUse();
};

} // namespace isles
