#include "core/ObjectsDynamicListProximityCheck.h"

#include <cmath>

#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicList.h"
#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/scene/GameObject.h"

namespace isles {

namespace {

// The one distance test of every query: a single square root, compared inclusively.
inline bool inRange(glm::vec3 a, glm::vec3 b, float detectionRadius) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dz * dz + dx * dx) <= detectionRadius;
}

inline bool switchedOn(const GameObject& o) { return o.alive() && o.activeSelf(); }

// Results are short; one allocation covers the usual handful, and none is made for no match.
constexpr std::size_t kUsualMatches = 8;

template <class T> void reserveOnFirst(std::vector<T*>& result) {
    if (result.capacity() == 0) result.reserve(kUsualMatches);
}

// The walks are bound by fetching each entry's transform; asking for the one a few slots ahead
// early overlaps the fetches (a stale slot only wastes the hint).
// Small registries stay in the cache anyway and go without.
constexpr std::size_t kPrefetchAhead = 8;
constexpr std::size_t kPrefetchFrom = 512;

template <class T> void prefetchAhead(const std::vector<ObjectsDynamicListProximityCheck::Slot<T>>& slots, std::size_t i) {
    if (slots.size() >= kPrefetchFrom && i + kPrefetchAhead < slots.size())
        if (const GameObject* o = slots[i + kPrefetchAhead].object) __builtin_prefetch(&o->transform());
}

// The slot of registry entry i, brought up to date with the registry (which tests may fill by hand).
template <class T>
const ObjectsDynamicListProximityCheck::Slot<T>& slotOf(std::vector<ObjectsDynamicListProximityCheck::Slot<T>>& slots,
                                                       const std::vector<T*>& registry, std::size_t i) {
    auto& slot = slots[i];
    if (slot.entry != registry[i]) {
        slot.entry = registry[i];
        slot.object = registry[i] ? &registry[i]->gameObject() : nullptr;
    }
    return slot;
}

} // namespace

ObjectsDynamicListProximityCheck::~ObjectsDynamicListProximityCheck() {
    if (instance == this) instance = nullptr;
}

bool ObjectsDynamicListProximityCheck::ProximityCheck(glm::vec3 pos1, glm::vec3 pos2, float detectionRadius) const {
    return inRange(pos1, pos2, detectionRadius);
}

void ObjectsDynamicListProximityCheck::AnyCharacterHeldResourcesProximityCheck(
    glm::vec3 pos, float detectionRadius, std::vector<HeldResources*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    const auto& characters = objectsDynamicList->allCharactersHeldResources;
    characterSlots_.resize(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Every detector asks every frame, so the entries and bodies a few slots on are fetched
        // early; the entry's own flag and its body's then load side by side.
        if (i + kPrefetchAhead < characters.size()) {
            __builtin_prefetch(characters[i + kPrefetchAhead]);
            if (const GameObject* next = characterSlots_[i + kPrefetchAhead].body) {
                __builtin_prefetch(next);
                __builtin_prefetch(&next->transform());
            }
        }
        HeldResources* held = characters[i];
        if (!held || !held->isPlayerCheck) continue;
        CharacterSlot& slot = characterSlots_[i];
        if (slot.entry != held || slot.check != held->isPlayerCheck)
            slot = {held, held->isPlayerCheck, &held->isPlayerCheck->gameObject()};
        const GameObject& body = *slot.body;
        if (!switchedOn(body)) continue;  // the parents' flags are not consulted
        if (!inRange(body.transform().position(), pos, detectionRadius)) continue;
        reserveOnFirst(result);
        result.push_back(held);
    }
}

void ObjectsDynamicListProximityCheck::DepositProximityCheck(glm::vec3 pos, float detectionRadius,
                                                             std::vector<DepositOperator*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    const auto& deposits = objectsDynamicList->depositOperators;
    depositSlots_.resize(deposits.size());
    for (std::size_t i = 0; i < deposits.size(); ++i) {
        prefetchAhead(depositSlots_, i);
        const auto& slot = slotOf(depositSlots_, deposits, i);
        if (!slot.entry) continue;
        const GameObject& o = *slot.object;
        // The tests have no side effects, so the distance, which most entries fail, goes first.
        if (!inRange(o.transform().position(), pos, detectionRadius)) continue;
        if (!switchedOn(o)) continue;
        if (!slot.entry->islandSet || !switchedOn(*slot.entry->islandSet)) continue;
        reserveOnFirst(result);
        result.push_back(deposits[i]);
    }
}

void ObjectsDynamicListProximityCheck::ResourceProximityCheck(glm::vec3 pos, float detectionRadius,
                                                              std::vector<ResourceOperator*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    const auto& pieces = objectsDynamicList->resourceOperators;
    pieceSlots_.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Most of the pool is idle: the flag is what every entry needs, the transform only the
        // activated ones.
        const ResourceOperator* piece = pieces[i];
        if (!piece || !piece->activated) continue;  // the piece's object activity is not a gate
        const auto& slot = slotOf(pieceSlots_, pieces, i);
        if (!inRange(slot.object->transform().position(), pos, detectionRadius)) continue;
        reserveOnFirst(result);
        result.push_back(pieces[i]);
    }
}

std::vector<HeldResources*> ObjectsDynamicListProximityCheck::AnyCharacterHeldResourcesProximityCheck(
    glm::vec3 pos, float detectionRadius) const {
    std::vector<HeldResources*> result;
    AnyCharacterHeldResourcesProximityCheck(pos, detectionRadius, result);
    return result;
}

std::vector<DepositOperator*> ObjectsDynamicListProximityCheck::DepositProximityCheck(glm::vec3 pos,
                                                                                      float detectionRadius) const {
    std::vector<DepositOperator*> result;
    DepositProximityCheck(pos, detectionRadius, result);
    return result;
}

std::vector<ResourceOperator*> ObjectsDynamicListProximityCheck::ResourceProximityCheck(glm::vec3 pos,
                                                                                        float detectionRadius) const {
    std::vector<ResourceOperator*> result;
    ResourceProximityCheck(pos, detectionRadius, result);
    return result;
}

void ObjectsDynamicListProximityCheck::describe(Fields& f) { f("objectsDynamicList", objectsDynamicList); }

} // namespace isles
