#include "pickups/CollectedResourceFeedback.h"

#include "economy/HeldResources.h"
#include "pickups/ResourcePooling.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"
#include "view/ObjectRotate.h"

namespace isles {

namespace {

// Stacked pieces do not spin: switches off the first spinner on or below `o`; false when there is none.
bool stopSpinning(GameObject& o) {
    if (ObjectRotate* spinner = o.getComponent<ObjectRotate>(); spinner && spinner->alive()) {
        spinner->setEnabled(false);
        return true;
    }
    for (GameObject* child : o.children())
        if (stopSpinning(*child)) return true;
    return false;
}

} // namespace

// A copy of the type's model under the slot: the template is placed whole, the model of the last
// entry for the type is kept and the rest of the copy (a blank piece's logic) is removed. Null when
// the template has no model for the type.
GameObject* CollectedResourceFeedback::copyModel(GameObject& slot) {
    GameObject* blank = Resource_Blank->instantiate(scene(), &slot);
    blank->setActive(false);
    GameObject* model = nullptr;
    if (auto* pooling = blank->getComponent<ResourcePooling>())
        for (const auto& m : pooling->models)
            if (m.Type == resourceType && m.Model) model = m.Model;
    if (model) {
        model->setParent(&slot, false);
        model->transform().setPosition(transform().position());
        model->transform().setRotation(transform().rotation());
        model->transform().setLocalScale(glm::vec3(prefabScale));
        model->transform().setLocalPosition(glm::vec3(0));
        model->transform().setLocalEulerAngles(glm::vec3(0));
        model->setActive(true);
        stopSpinning(*model);
    }
    scene().destroy(blank);
    return model;
}

void CollectedResourceFeedback::onStart() {
    if (!Resource_Blank) return;
    for (GameObject* slot : ResourcePrefabPlaces)
        if (slot) copyModel(*slot);
}

void CollectedResourceFeedback::onFrame() {
    const int held = heldResources ? heldResources->GetResourceAmount(resourceType) : 0;
    const float shown = fillFactor * float(held);
    for (std::size_t i = 0; i < ResourcePrefabPlaces.size(); ++i)
        if (GameObject* slot = ResourcePrefabPlaces[i]) slot->setActive(float(i) < shown);
}

void CollectedResourceFeedback::describe(Fields& f) {
    f("resourceType", resourceType);
    f("prefabScale", prefabScale);
    f("fillFactor", fillFactor);
    f("ResourcePrefabPlaces", ResourcePrefabPlaces);
    f("heldResources", heldResources);
    f("resourcesPoolManager", resourcesPoolManager);
    f("Resource_Blank", Resource_Blank);
}

} // namespace isles
