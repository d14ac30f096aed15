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
    for (HeldResources* held : objectsDynamicList->allCharactersHeldResources) {
        if (!held || !held->isPlayerCheck) continue;
        const GameObject& body = held->isPlayerCheck->gameObject();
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
    for (DepositOperator* deposit : objectsDynamicList->depositOperators) {
        if (!deposit) continue;
        const GameObject& o = deposit->gameObject();
        if (!switchedOn(o)) continue;
        if (!inRange(o.transform().position(), pos, detectionRadius)) continue;
        if (!deposit->islandSet || !switchedOn(*deposit->islandSet)) continue;
        reserveOnFirst(result);
        result.push_back(deposit);
    }
}

void ObjectsDynamicListProximityCheck::ResourceProximityCheck(glm::vec3 pos, float detectionRadius,
                                                              std::vector<ResourceOperator*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    for (ResourceOperator* piece : objectsDynamicList->resourceOperators) {
        if (!piece || !piece->activated) continue;  // the piece's object activity is not a gate
        if (!inRange(piece->gameObject().transform().position(), pos, detectionRadius)) continue;
        reserveOnFirst(result);
        result.push_back(piece);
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
