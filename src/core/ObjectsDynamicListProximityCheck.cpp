#include "core/ObjectsDynamicListProximityCheck.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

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

template <class T> bool sameEntries(const std::vector<const T*>& kept, const std::vector<T*>& registry) {
    return kept.size() == registry.size() &&
           (registry.empty() || std::memcmp(kept.data(), registry.data(), registry.size() * sizeof(T*)) == 0);
}

} // namespace

ObjectsDynamicListProximityCheck::~ObjectsDynamicListProximityCheck() {
    if (instance == this) instance = nullptr;
}

bool ObjectsDynamicListProximityCheck::ProximityCheck(glm::vec3 pos1, glm::vec3 pos2, float detectionRadius) const {
    return inRange(pos1, pos2, detectionRadius);
}

// Brings the slots up to date with the registry (which tests may change by hand between queries).
template <class T, class ObjectOf>
void ObjectsDynamicListProximityCheck::sync(Index<T>& index, const Registry<T>& registry, ObjectOf objectOf) const {
    if (index.registry == &registry && index.changes == Registry<T>::changes()) return;
    index.registry = &registry;
    index.changes = Registry<T>::changes();
    const std::vector<T*>& items = registry.items();
    if (sameEntries(index.entries, items)) return;
    index.entries.resize(items.size());
    index.grid.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (index.entries[i] == items[i]) continue;
        index.entries[i] = items[i];
        index.grid.assign(i, items[i] ? objectOf(*items[i]) : nullptr);
    }
}

// A character stands where its player check's body is, and the check may be swapped: every check
// is read again whenever any of them changed.
void ObjectsDynamicListProximityCheck::syncCharacters() const {
    const Registry<HeldResources>& registry = objectsDynamicList->allCharactersHeldResources;
    const std::uint64_t checks = TrackedPointer<IsPlayerCheck>::changes();
    const std::uint64_t lists = Registry<HeldResources>::changes();
    const bool checksAsBefore = checks == checkChanges_;
    if (checksAsBefore && characters_.registry == &registry && characters_.changes == lists) return;
    checkChanges_ = checks;
    characters_.registry = &registry;
    characters_.changes = lists;
    const std::vector<HeldResources*>& items = registry.items();
    if (checksAsBefore && sameEntries(characters_.entries, items)) return;
    characters_.entries.resize(items.size());
    characters_.grid.resize(items.size());
    characterChecks_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HeldResources* held = items[i];
        const IsPlayerCheck* check = held ? held->isPlayerCheck.get() : nullptr;
        if (characters_.entries[i] == held && characterChecks_[i] == check) continue;
        characters_.entries[i] = held;
        characterChecks_[i] = check;
        characters_.grid.assign(i, check ? &check->gameObject() : nullptr);
    }
}

void ObjectsDynamicListProximityCheck::AnyCharacterHeldResourcesProximityCheck(
    glm::vec3 pos, float detectionRadius, std::vector<HeldResources*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    syncCharacters();
    const auto& characters = objectsDynamicList->allCharactersHeldResources.items();
    characters_.grid.forCandidates(pos, detectionRadius, candidates_, [&](std::uint32_t i) {
        const GameObject& body = *characters_.grid.object(i);
        if (!switchedOn(body)) return;  // the parents' flags are not consulted
        if (!inRange(body.transform().position(), pos, detectionRadius)) return;
        reserveOnFirst(result);
        result.push_back(characters[i]);
    });
}

void ObjectsDynamicListProximityCheck::DepositProximityCheck(glm::vec3 pos, float detectionRadius,
                                                             std::vector<DepositOperator*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    const auto& deposits = objectsDynamicList->depositOperators.items();
    sync(deposits_, objectsDynamicList->depositOperators, [](const DepositOperator& d) { return &d.gameObject(); });
    deposits_.grid.forCandidates(pos, detectionRadius, candidates_, [&](std::uint32_t i) {
        const GameObject& o = *deposits_.grid.object(i);
        // The tests have no side effects, so the distance, which most entries fail, goes first.
        if (!inRange(o.transform().position(), pos, detectionRadius)) return;
        if (!switchedOn(o)) return;
        const DepositOperator* deposit = deposits[i];
        if (!deposit->islandSet || !switchedOn(*deposit->islandSet)) return;
        reserveOnFirst(result);
        result.push_back(deposits[i]);
    });
}

void ObjectsDynamicListProximityCheck::ResourceProximityCheck(glm::vec3 pos, float detectionRadius,
                                                              std::vector<ResourceOperator*>& result) const {
    result.clear();
    if (!objectsDynamicList) return;
    const auto& pieces = objectsDynamicList->resourceOperators.items();
    sync(pieces_, objectsDynamicList->resourceOperators, [](const ResourceOperator& r) { return &r.gameObject(); });
    pieces_.grid.forCandidates(pos, detectionRadius, candidates_, [&](std::uint32_t i) {
        if (!pieces[i]->activated) return;  // the piece's object activity is not a gate
        if (!inRange(pieces_.grid.object(i)->transform().position(), pos, detectionRadius)) return;
        reserveOnFirst(result);
        result.push_back(pieces[i]);
    });
}

namespace {

// The nearest so far of the deposits offered in registry order: a later one wins only when nearer.
struct Nearest {
    glm::vec3 from;
    const std::string& type;
    DepositOperator* kept = nullptr;
    float keptDistance = 0;

    void offer(DepositOperator* d) {
        if (!d || d->depositHP < 1 || !d->islandSet || !d->islandSet->activeSelf() || d->Type != type) return;
        const float distance = glm::distance(from, d->transform().position());
        if (!kept || distance < keptDistance) {
            kept = d;
            keptDistance = distance;
        }
    }
};

// The first ring's radius: the nearest deposit of a type is usually a few steps away.
constexpr float kFirstRing = 2 * ProximityGrid::kCellSize;

} // namespace

DepositOperator* ObjectsDynamicListProximityCheck::ClosestNotEmptyDepositByWalk(const std::vector<DepositOperator*>& deposits,
                                                                               glm::vec3 pos, const std::string& type) {
    Nearest nearest{pos, type};
    // The deposits are fetched a few steps ahead (the deposit, then its object).
    constexpr std::size_t ahead = 8;
    const std::size_t n = deposits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n && deposits[i + ahead]) {
            __builtin_prefetch(&deposits[i + ahead]->depositHP);
            __builtin_prefetch(&deposits[i + ahead]->Type);
            __builtin_prefetch(&deposits[i + ahead]->islandSet);
        }
        if (i + ahead / 2 < n && deposits[i + ahead / 2]) __builtin_prefetch(&deposits[i + ahead / 2]->gameObject().transform());
        nearest.offer(deposits[i]);
    }
    return nearest.kept;
}

DepositOperator* ObjectsDynamicListProximityCheck::ClosestNotEmptyDeposit(glm::vec3 pos, const std::string& type) const {
    if (!objectsDynamicList) return nullptr;
    const auto& deposits = objectsDynamicList->depositOperators.items();
    sync(deposits_, objectsDynamicList->depositOperators, [](const DepositOperator& d) { return &d.gameObject(); });
    if (!deposits_.grid.gridded()) return ClosestNotEmptyDepositByWalk(deposits, pos, type);
    // A ring lists every deposit within its radius horizontally, so within it in a straight line too
    // (the height only adds): a deposit found nearer than the radius beats, or comes before, every one
    // outside. The grid lists slots in registry order, as the walk offers them.
    for (float radius = kFirstRing;; radius *= 2) {
        Nearest nearest{pos, type};
        const bool cellsOnly = deposits_.grid.forCandidates(pos, radius, candidates_, [&](std::uint32_t i) {
            nearest.offer(deposits[i]);
        });
        if (!cellsOnly || (nearest.kept && nearest.keptDistance < radius)) return nearest.kept;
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
