/*
 * Copies the player's position every frame and, on the activation key, switches both tools on and
 * asks for a caption. The position is copied first, so the caption appears where the player is in
 * that same frame. A later press finds the tools on and just asks for another caption.
 */
#include "gathering/SuperCuttingToolSet.h"

#include "hud/CaptionsSpawner.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"

namespace isles {

void SuperCuttingToolSet::onStart() { captionsSpawner_ = scene().findFirst<CaptionsSpawner>(); }

void SuperCuttingToolSet::onFrame() {
    if (playerTransform) transform().setPosition(playerTransform->transform().position());
    const Input* input = services().input;
    if (!input || activationKey.empty() || !input->keyDown(activationKey)) return;

    if (SuperCuttingTool_0) SuperCuttingTool_0->setActive(true);
    if (SuperCuttingTool_1) SuperCuttingTool_1->setActive(true);
    if (!captionsSpawner_) return;
    Sprite* sprite = nullptr;
    if (!activationSprites.empty()) {
        Random& random = services().random ? *services().random : Random::get();
        // The index relies on range() leaving out its upper bound: 3 sprites need 0 to 2.
        sprite = activationSprites[std::size_t(random.range(0, int(activationSprites.size())))];
    }
    // The empty text clears what the pooled label showed before.
    captionsSpawner_->SpawnCustomCaption("", transform().position() + glm::vec3(0, 0, 2), sprite, 2);
}

void SuperCuttingToolSet::describe(Fields& f) {
    f("playerTransform", playerTransform);
    f("SuperCuttingTool_0", SuperCuttingTool_0);
    f("SuperCuttingTool_1", SuperCuttingTool_1);
    f("activationKey", activationKey);
    f("activationSprites", activationSprites);
}

} // namespace isles
