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
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ProximityGrid.h"
#include "core/Registry.h"
#include "platform/scene/Component.h"

namespace isles {

class DepositOperator;
class GameObject;
class HeldResources;
class IsPlayerCheck;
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

    // The deposit nearest pos (straight-line distance, heights included) of the type, with hit points
    // left and an island set assigned and switched on (the deposit's own flag is not consulted); the
    // earlier one in the registry wins a tie. Null when none qualifies. Asks the cells around pos,
    // then rings twice as wide, until what was found is nearer than anything outside could be; the
    // answer is the walk's below.
    DepositOperator* ClosestNotEmptyDeposit(glm::vec3 pos, const std::string& type) const;
    // The same answer from a walk over every deposit.
    static DepositOperator* ClosestNotEmptyDepositByWalk(const std::vector<DepositOperator*>& deposits, glm::vec3 pos,
                                                         const std::string& type);

    ~ObjectsDynamicListProximityCheck() override;
    void onCreate() override { instance = this; }
    void describe(Fields& f) override;

private:
    // Each registry on a grid of the ground: a query tests only the entries in the cells around its
    // point, in registry order. A grid slot follows entry i's object (a character's: its player
    // check's body); a registry is compared with what its grid follows whenever it may have changed.
    template <class T> struct Index {
        std::vector<const T*> entries;  // what each slot was last set from
        ProximityGrid grid;
        const Registry<T>* registry = nullptr;  // the registry compared last, at this count of changes
        std::uint64_t changes = 0;
    };
    mutable Index<DepositOperator> deposits_;
    mutable Index<ResourceOperator> pieces_;
    mutable Index<HeldResources> characters_;
    mutable std::vector<const IsPlayerCheck*> characterChecks_;  // the player check each slot was set from
    mutable std::uint64_t checkChanges_ = 0;                     // TrackedPointer changes seen
    mutable std::vector<std::uint32_t> candidates_;

    template <class T, class ObjectOf> void sync(Index<T>& index, const Registry<T>& registry, ObjectOf objectOf) const;
    void syncCharacters() const;
};

} // namespace isles
