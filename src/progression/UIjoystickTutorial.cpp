/*
 * Plays the idle demonstration as a chain of tweens in which the completion of one stage starts
 * the next: press, drag, release, end. onFrame starts the chain and can cut it short, and
 * tutorialIsActive keeps a second one from starting while the first runs. Since end clears that
 * flag but leaves lastInputTime alone, a player who stays idle gets the next round straight away.
 * One full round takes about 1.15 seconds: 0.2 to press, 0.75 to drag and 0.2 to release.
 */
#include "progression/UIjoystickTutorial.h"

#include <glm/geometric.hpp>

#include "gathering/ObjectsToInteractDetector.h"
#include "platform/input/Input.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/DataCheck.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"
#include "player/UIjoystick.h"
#include "progression/PlayerDestinationPointer.h"

namespace isles {

namespace {

// Accepts null and calls setActive only on a real change.
void show(UIRect* r, bool on) {
    if (r && r->gameObject().activeSelf() != on) r->gameObject().setActive(on);
}

UIImage* imageOf(UIRect* r) { return r ? r->gameObject().getComponent<UIImage>() : nullptr; }

} // namespace

glm::vec2 UIjoystickTutorial::dragDirection() const {
    // Without a joystick the magnitude is 0, so the drag stays in place.
    const float magnitude = uiJoystick ? uiJoystick->_maxJoystickMagnitude : 0.0f;
    GameObject* target = playerDestinationPointer ? playerDestinationPointer->destination() : nullptr;
    // The constant has length 1, so a magnitude of 100 gives about (94.4, 33.0).
    if (!target || !Player) return glm::vec2(0.9438583f, 0.3303504f) * magnitude;
    const glm::vec3 d = target->transform().position() - Player->transform().position();
    // World x and z become screen x and y; height is ignored. An offset of (3, 7, 4) flattens to
    // (3, 4) with length 5, and a magnitude of 100 then gives (60, 80). Standing on the
    // destination gives zero instead of a division by zero.
    const glm::vec2 flat{d.x, d.z};
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length * magnitude : glm::vec2(0.0f);
}

void UIjoystickTutorial::onFrame() {
    if (removed_) return;
    const Input& input = *services().input;
    const float now = time().time;

    // 1. Idle long enough, nothing shown yet and nothing to gather here: demonstrate.
    const bool gathering = objectsToInteractDetector && objectsToInteractDetector->resourceDetected;
    // With an idleTime of 5 and the last touch at 12, this first holds on a frame later than 17.
    // It runs before the touch check, so a touch arriving on that very frame ends the
    // demonstration at once.
    if (now > lastInputTime + idleTime && !tutorialIsActive && !gathering) press();
    // 2. A touch ends it and hides the hint.
    if (input.pointerDown()) {
        end();
        if (JoystickTutorialText) JoystickTutorialText->setActive(false);
    }
    // 3.
    if (input.pointerHeld()) lastInputTime = now;
    // 4. Far enough out: gone for the run.
    if (Player && glm::length(Player->transform().position()) > TutorialKillDistance) {
        // The tween callbacks capture this component, so they are killed before its object is
        // destroyed.
        end();
        if (JoystickTutorialText) JoystickTutorialText->setActive(false);
        // Makes any further onFrame call return at once.
        removed_ = true;
        scene().destroy(&gameObject());
    }
}

// The stages animate three different targets: the rect for position, its transform for scale and
// its image for alpha. Each has to be killed separately, and a new kind of target must be added
// here.
void UIjoystickTutorial::killTweens() {
    Tweens& tweens = tweensOf(scene());
    for (UIRect* r : {JoystickDirectionIndicator, TutorialHand, TutorialHandClicked}) {
        if (!r) continue;
        tweens.kill(r);
        tweens.kill(&r->transform());
        if (UIImage* image = imageOf(r)) tweens.kill(image);
    }
}

void UIjoystickTutorial::press() {
    killTweens();
    if (JoystickTutorialText) JoystickTutorialText->setActive(true);
    tutorialIsActive = true;
    show(TutorialHand, true);
    show(TutorialHandClicked, false);
    if (!TutorialHand) return;
    Tweens& tweens = tweensOf(scene());
    // An interrupted round can leave the hand shrunk and a finished one leaves it faded out. end()
    // restores neither, so the scale is reset and the alpha brought back here.
    TutorialHand->transform().setLocalScale(glm::vec3(1));
    if (UIImage* image = imageOf(TutorialHand)) tweenAlpha(tweens, *image, 1, 0.2f);
    tweens.scale(TutorialHand->transform(), 0.8f, 0.2f).setEase(Ease::InOutSine).onComplete([this] { drag(); });
}

void UIjoystickTutorial::drag() {
    show(TutorialHand, false);
    show(TutorialHandClicked, true);
    // Fixed once per drag; a destination that changes midway is picked up by the next round.
    indicatorDirection = dragDirection();
    Tweens& tweens = tweensOf(scene());
    // Both hand pictures travel, though only the pressed one is visible, so that release() can
    // swap them without a jump.
    for (UIRect* r : {TutorialHand, TutorialHandClicked})
        if (r) tweenAnchoredPosition(tweens, *r, indicatorDirection, 0.75f).setEase(Ease::InOutSine);
    // The indicator's tween carries the chain onward; without an indicator, release() follows
    // immediately.
    if (JoystickDirectionIndicator)
        tweenAnchoredPosition(tweens, *JoystickDirectionIndicator, indicatorDirection, 0.75f)
            .setEase(Ease::InOutSine)
            .onComplete([this] { release(); });
    else release();
}

// The knob springs back in 0.05 seconds while the open hand grows to full size and fades out where
// the drag left it. The scale tween, not the fade, leads on to end().
void UIjoystickTutorial::release() {
    Tweens& tweens = tweensOf(scene());
    if (JoystickDirectionIndicator)
        tweenAnchoredPosition(tweens, *JoystickDirectionIndicator, glm::vec2(0.0f), 0.05f).setEase(Ease::InOutSine);
    show(TutorialHand, true);
    show(TutorialHandClicked, false);
    if (!TutorialHand) return end();
    tweens.scale(TutorialHand->transform(), 1.0f, 0.2f).setEase(Ease::InOutSine).onComplete([this] { end(); });
    if (UIImage* image = imageOf(TutorialHand)) tweenAlpha(tweens, *image, 0, 0.2f).setEase(Ease::InExpo);
}

// Returns everything to rest from whichever stage was reached. The tweens go first, or a running
// one would overwrite the zeroed positions. The hint text is left alone so that it stays up
// between rounds; onFrame hides it.
void UIjoystickTutorial::end() {
    tutorialIsActive = false;
    killTweens();
    show(TutorialHand, false);
    show(TutorialHandClicked, false);
    for (UIRect* r : {TutorialHand, TutorialHandClicked, JoystickDirectionIndicator})
        if (r) r->anchoredPosition = glm::vec2(0.0f);
}

void UIjoystickTutorial::describe(Fields& f) {
    f("idleTime", idleTime);
    f("lastInputTime", lastInputTime);
    f("tutorialIsActive", tutorialIsActive);
    f("JoystickDirectionIndicator", JoystickDirectionIndicator);
    f("TutorialHand", TutorialHand);
    f("TutorialHandClicked", TutorialHandClicked);
    f("uiJoystick", uiJoystick);
    f("JoystickTutorialText", JoystickTutorialText);
    f("Player", Player);
    f("playerDestinationPointer", playerDestinationPointer);
    f("objectsToInteractDetector", objectsToInteractDetector);
    f("TutorialKillDistance", TutorialKillDistance);
    f("indicatorDirection", indicatorDirection);
}

void UIjoystickTutorial::checkData(DataCheck& check) {
    // Without the player neither the aimed drag nor the removal by distance can work.
    if (!Player) check.error("Player", "the player must be set");
    if (!TutorialHand) check.error("TutorialHand", "the hand picture must be set");
}

} // namespace isles
