#pragma once
// Radius queries over the registries of ObjectsDynamicList: which characters, deposits or resource
// pieces lie within a radius of a point. Distances are horizontal (x and z; heights are ignored) and
// the bound is inclusive. Results come in registry order, never sorted by distance.
//
// The registries are gathered once, inactive objects included, so every query filters by activity:
// a character by its body's own active flag, a deposit by its own active flag and its island set's,
// a piece by its `activated` flag only. Entries whose object was removed are skipped.
//
// Each query has two forms: one returns a fresh list, the other refills a list the caller keeps, so
// that a caller polling every frame allocates nothing once its list has grown.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class DepositOperator;
class GameObject;
class HeldResources;
class ObjectsDynamicList;
class ResourceOperator;

class ObjectsDynamicListProximityCheck : public Component {
    ISLES_COMPONENT(ObjectsDynamicListProximityCheck)
public:
    // Set at creation, the last one created winning; cleared when that component goes away.
    static inline ObjectsDynamicListProximityCheck* instance = nullptr;

    ObjectsDynamicList* objectsDynamicList = nullptr;

    // True when the horizontal distance is <= detectionRadius. A negative radius matches nothing and
    // a NaN distance is out of range.
    bool ProximityCheck(glm::vec3 pos1, glm::vec3 pos2, float detectionRadius) const;

    // Inventories of the characters whose body is switched on.
    std::vector<HeldResources*> AnyCharacterHeldResourcesProximityCheck(glm::vec3 pos, float detectionRadius) const;
    void AnyCharacterHeldResourcesProximityCheck(glm::vec3 pos, float detectionRadius,
                                                 std::vector<HeldResources*>& result) const;

    // Deposits switched on whose island set is assigned and switched on.
    std::vector<DepositOperator*> DepositProximityCheck(glm::vec3 pos, float detectionRadius) const;
    void DepositProximityCheck(glm::vec3 pos, float detectionRadius, std::vector<DepositOperator*>& result) const;

    // Pieces that finished their fly-out and may be collected.
    std::vector<ResourceOperator*> ResourceProximityCheck(glm::vec3 pos, float detectionRadius) const;
    void ResourceProximityCheck(glm::vec3 pos, float detectionRadius, std::vector<ResourceOperator*>& result) const;

    ~ObjectsDynamicListProximityCheck() override;
    void onCreate() override { instance = this; }
    void describe(Fields& f) override;

    // Beside each registry, the transform of every entry, so that a walk goes from the entry
    // straight to what it tests. Kept per slot and taken again whenever the slot's entry differs.
    template <class T> struct Slot {
        const T* entry = nullptr;
        const GameObject* object = nullptr;
    };

private:
    mutable std::vector<Slot<DepositOperator>> depositSlots_;
    mutable std::vector<Slot<ResourceOperator>> pieceSlots_;
    // The characters' walk goes from the entry to its player check's body: kept beside the
    // registry too, and taken again whenever the entry or its player check differs.
    struct CharacterSlot {
        const HeldResources* entry = nullptr;
        const Component* check = nullptr;
        const GameObject* body = nullptr;
    };
    mutable std::vector<CharacterSlot> characterSlots_;
};

} // namespace isles
