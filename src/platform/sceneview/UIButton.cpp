/*
 * Turns pointer presses into calls of a named operation on a target component. On each frame
 * onFrame follows the pointer against the button's screen rectangle and passes a full press to
 * Press, which makes the call. Enabled buttons also sit in the scene's UIButtons list, which anyAt
 * searches for one under a point.
 */
#include "platform/sceneview/UIButton.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/UIButtons.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIRect.h"

namespace isles {

void UIButton::describe(Fields& f) {
    f("target", target);
    f("operation", operation);
    f("argument", argument);
    f("interactable", interactable);
}

void UIButton::onStart() {
    // A bad scene entry is only logged here; Press checks again for a missing target.
    if (!target) {
        Log::get().error("button " + gameObject().path() + " has no target");
    } else if (!hasOperation(*target, operation)) {
        Log::get().error("button " + gameObject().path() + ": " + target->typeName() + " has no operation \"" +
                         operation + "\"");
    }
}

void UIButton::onEnable() { scene().system<UIButtons>().add(this); }
void UIButton::onDisable() {
    if (UIButtons* buttons = scene().findSystem<UIButtons>()) buttons->remove(this);
}

bool UIButton::contains(glm::vec2 p, glm::vec2 screenSize) const {
    const UIRect* rect = gameObject().getComponent<UIRect>();
    if (!rect) return false;
    const ScreenRect r = screenRectOf(*rect, screenSize);
    // Edges count as inside, so a point shared by two touching buttons hits both.
    return p.x >= r.min.x && p.y >= r.min.y && p.x <= r.min.x + r.size.x && p.y <= r.min.y + r.size.y;
}

bool UIButton::inside() const {
    const Input* input = services().input;
    return input && contains(input->pointerPosition(), screenSizeOf(services()));
}

bool UIButtons::anyAt(glm::vec2 p, glm::vec2 screenSize) const {
    for (const UIButton* b : buttons_)
        if (b->interactable && b->contains(p, screenSize)) return true;
    return false;
}

void UIButton::onFrame() {
    const Input* input = services().input;
    if (!input || !interactable) {
        held_ = false;
        return;
    }
    // Down is looked at before up, so a tap that begins and ends within one frame still presses.
    if (input->pointerDown()) held_ = inside();
    if (input->pointerUp()) {
        if (held_ && inside()) Press();
        held_ = false;
    }
}

void UIButton::Press() {
    if (!interactable || !target || !target->alive()) return;
    // Recorded before the call, so the operation itself already sees pressedThisFrame as true.
    pressedFrame_ = time().frameCount;
    invokeOperation(*target, operation, argument);
}

} // namespace isles
