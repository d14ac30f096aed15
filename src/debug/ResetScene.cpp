/*
 * Requests a load of the scene under its own name. The "r" key and the "reset" operation do so
 * directly, while ResetCurrentScene leaves it to the completion callback of the fade.
 */
#include "debug/ResetScene.h"

#include "platform/input/Input.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITweens.h"

namespace isles {

void ResetScene::ResetCurrentScene() {
    if (!_WhiteScreenFlashTint) {
        // With no image there is no fade to complete, so the load is requested directly.
        reset();
        return;
    }
    tweenAlpha(tweensOf(scene()), *_WhiteScreenFlashTint, 1.0f, 0.5f).onComplete([this] { reset(); });
}

void ResetScene::reset() { scene().requestLoad(scene().name()); }

void ResetScene::onFrame() {
    if (const Input* input = services().input; input && input->keyDown("r")) reset();
}

void ResetScene::operations(Operations& o) {
    o("ResetCurrentScene", [this] { ResetCurrentScene(); });
    o("reset", [this] { reset(); });
}

void ResetScene::describe(Fields& f) { f("_WhiteScreenFlashTint", _WhiteScreenFlashTint); }

} // namespace isles
