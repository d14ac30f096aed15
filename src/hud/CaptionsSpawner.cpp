/*
 * Lends a pooled caption to the canvas: SpawnCustomCaption takes a free one, places it, fills it
 * and starts its LaunchCamptions sequence, which later hands it back. Being free means two things
 * at once, a place under captionsPool and IsActive false. The pool never grows, so callers must be
 * ready for a false result.
 */
#include "hud/CaptionsSpawner.h"

#include <glm/geometric.hpp>

#include "hud/CaptionsOperator.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace isles {

CaptionsOperator* CaptionsSpawner::freeCaption() const {
    CaptionsOperator* found = nullptr;
    // There is no early exit: a later match replaces an earlier one.
    for (GameObject* child : captionsPool->children())
        if (auto* caption = child->getComponent<CaptionsOperator>(); caption && !caption->IsActive) found = caption;
    return found;
}

bool CaptionsSpawner::SpawnCustomCaption(const std::string& captionText, glm::vec3 sourcePosition, Sprite* iconSprite,
                                         float scale) {
    CaptionsOperator* caption = freeCaption();
    if (!caption) return false;
    GameObject& object = caption->gameObject();
    // The parent changes before the placing below, because anchoredPosition is relative to the
    // parent.
    object.setParent(canvas, true);

    UIRect* rect = object.getComponent<UIRect>();
    const glm::vec2 screen = screenSizeOf(services());
    SceneCamera* camera = SceneCamera::main();
    if (rect) {
        // Without a main camera there is nothing to project through: the screen centre it is.
        if (glm::dot(sourcePosition, sourcePosition) < 9.9999994e-11f || !camera) {
            // Whole-number halves: a screen 1081 wide gives 540.
            rect->anchoredPosition = glm::vec2(float(int(screen.x) / 2), float(int(screen.y) / 2));
        } else {
            const glm::vec3 projected = camera->worldToScreen(sourcePosition);
            setScreenPosition(*rect, glm::vec2(projected), screen);
        }
        Random& random = services().random ? *services().random : Random::get();
        const float dx = random.range(offsetVectorMin.x, offsetVectorMax.x);
        const float dy = random.range(offsetVectorMin.y, offsetVectorMax.y);
        // The random shift is added to either placing, so captions from one spot need not cover
        // each other.
        rect->anchoredPosition += glm::vec2(dx, dy);
    }

    object.transform().setLocalScale(glm::vec3(scale));
    object.setSiblingIndex(0);  // behind everything else on the canvas, earlier captions included

    if (auto* label = object.getComponent<RichTextLabel>()) label->text = captionText;
    if (iconSprite) {
        if (auto* image = object.getComponentInChildren<UIImage>()) {
            image->sprite = iconSprite;
            image->setEnabled(true);
            image->transform().setLocalScale(glm::vec3(scale));
        }
    }

    // Started last, since the sequence takes its rise from the anchoredPosition set above.
    startSequence(caption->LaunchCamptions());
    return true;
}

void CaptionsSpawner::describe(Fields& f) {
    f("offsetVectorMin", offsetVectorMin);
    f("offsetVectorMax", offsetVectorMax);
    f("captionsPool", captionsPool);
    f("canvas", canvas);
}

} // namespace isles
