/*
 * Creates a fixed set of blank pieces and hands them out by type. Idle blanks are the children of
 * this object and serve as the queue: takes come from the front and returns go to the back. A
 * separate list keeps each poolable blank reachable while it is parented elsewhere, which is what
 * lets an empty pool recall one. Each take gets a rising serial that orders pieces by age and
 * tells running sequences that their piece has changed hands.
 */
#include "pickups/ResourcesPoolManager.h"

#include <string>

#include "core/ResourcesMultipliers.h"
#include "core/Rounding.h"
#include "pickups/ResourceOperator.h"
#include "pickups/ResourcePooling.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"

namespace isles {

ResourcesPoolManager::~ResourcesPoolManager() {
    // Clears the shared pointer only while it still refers to this manager, so another one that
    // has taken its place stays registered.
    if (instance == this) instance = nullptr;
}

void ResourcesPoolManager::SetupResourcesPoolManager() {
    // A size of 0 still makes one blank; only a negative size makes none.
    if (resourcesPoolSize < 0 || !BlankResourcePrefab) return;
    GameObject& pool = gameObject();
    blanks_.reserve(blanks_.size() + std::size_t(resourcesPoolSize) + 1);
    // Inclusive: resourcesPoolSize + 1 blanks.
    for (int i = 0; i <= resourcesPoolSize; ++i) {
        GameObject* blank = BlankResourcePrefab->instantiate(scene(), &pool);
        blank->transform().setPosition(transform().position());
        blank->transform().setRotation(transform().rotation());
        blank->setName("Blank " + std::to_string(i));
        blank->setActive(false);
        if (auto* pooling = blank->getComponent<ResourcePooling>()) {
            pooling->ResourcesPoolManager = &pool;
            blanks_.push_back(pooling);
        }
    }
}

// The recall must come before the front child is read, because it is what puts a piece back into
// an empty pool. The result is null if there is still no child.
GameObject* ResourcesPoolManager::GetResourcePrefab(std::string_view type) {
    if (gameObject().childCount() == 0) recallOldestInUse();
    GameObject* blank = gameObject().child(0);
    if (!blank) return nullptr;
    blank->setActive(true);
    auto* pooling = blank->getComponent<ResourcePooling>();
    if (!pooling) return blank;
    pooling->SetupPooledResource(type, tempResourcesParent);
    pooling->markTaken(++takes_);
    // Without a multiplier source the piece is worth 1.
    const float m = resourcesMultipliers ? resourcesMultipliers->GetMultiplier(type) : 1.0f;
    if (pooling->resourceOperator) pooling->resourceOperator->value = nearest(m);
    return blank;
}

// The pool is fixed, so a request while every blank is out takes back the piece taken longest ago.
// A piece already claimed by a collector is handed over now rather than lost.
void ResourcesPoolManager::recallOldestInUse() {
    ResourcePooling* oldest = nullptr;
    // The smallest serial is the oldest take: among pieces in use with 7, 4 and 9, the one with 4
    // is recalled.
    for (ResourcePooling* p : blanks_)
        if (p->inUse() && (!oldest || p->takenAt() < oldest->takenAt())) oldest = p;
    if (!oldest) return;
    ResourceOperator* op = oldest->resourceOperator;
    // The hand-over credits the inventory and also returns the piece to the pool, so the plain
    // return is needed only for unclaimed pieces.
    if (op && op->addedToCollector && op->heldResources) op->AddThisResourceToResources();
    else oldest->BringBackToPool();
}

void ResourcesPoolManager::describe(Fields& f) {
    f("BlankResourcePrefab", BlankResourcePrefab);
    f("resourcesPoolSize", resourcesPoolSize);
    f("resourcesMultipliers", resourcesMultipliers);
    f("tempResourcesParent", tempResourcesParent);
}

} // namespace isles
