#pragma once
// Turns every mesh renderer on the object and below it gold (for scene bindings). A renderer of
// ours has one material slot, its tint, so the gold material is the tint each slot takes.
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class MeshRenderer;

class GoldPlating : public Component {
    ISLES_COMPONENT(GoldPlating)
public:
    glm::vec4 GoldMaterial{1, 1, 1, 1};
    std::vector<MeshRenderer*> meshRenderers;  // filled when the plating runs

    // Writes "<object name>|<material slots>" per renderer, then gives every slot the gold.
    void MakeItGold();
    void operations(Operations& o) override { o("MakeItGold", [this] { MakeItGold(); }); }

    void describe(Fields& f) override;
};

} // namespace isles
