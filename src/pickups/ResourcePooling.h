#pragma once
// The pool side of a blank piece: one visual model per resource type, the dressing when the piece is
// taken and the reset when it comes back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class ResourceOperator;

class ResourcePooling : public Component {
    ISLES_COMPONENT(ResourcePooling)
public:
    struct ModelOfType {
        static constexpr const char* kTypeName = "ResourcePooling.ModelOfType";
        std::string Type;
        GameObject* Model = nullptr;

        void describe(Fields& f) {
            f("Type", Type);
            f("Model", Model);
        }
    };

    std::vector<ModelOfType> models;
    GameObject* ResourcesPoolManager = nullptr;  // the pool list's object, written when the blank is made
    ResourceOperator* resourceOperator = nullptr;

    // Moves the piece under `tempResourcesParent` (keeping its world placement), shows every model
    // of `type` and stamps the type on the operator.
    void SetupPooledResource(std::string_view type, GameObject* tempResourcesParent);
    // Switches the piece off, puts it at the back of the pool list and clears its state, tweens
    // included.
    void BringBackToPool();

    // Out of the pool since the last SetupPooledResource.
    bool inUse() const { return inUse_; }
    // Grows with every take, so a sequence can tell whether the piece it started with was recalled
    // and reused meanwhile.
    std::uint64_t takenAt() const { return takenAt_; }
    void markTaken(std::uint64_t serial) { takenAt_ = serial; }

    void describe(Fields& f) override;

private:
    bool inUse_ = false;
    std::uint64_t takenAt_ = 0;
};

} // namespace isles
