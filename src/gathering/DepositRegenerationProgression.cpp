/*
 * Spawns an indicator at start and then uses the image's fillAmount as the only record of a
 * running refill. ShowRegenerationUI sets it to 0 and tweens it to 1; the frame step places and
 * shows the indicator while it is below 1 and hides it once full. The display only runs beside the
 * owner's own timer and never ends the refill itself.
 */
#include "gathering/DepositRegenerationProgression.h"

#include "core/ObjectsManager.h"
#include "gathering/DepositOperator.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

namespace isles {

void DepositRegenerationProgression::onStart() {
    CameraMain = SceneCamera::main();
    if (auto* registry = scene().findFirst<ObjectsManager>()) DepositsRegenerationProgress = registry->DepositsRegenerationProgress;
    if (DepositRegenerationProgressionPrefab) {
        GameObject* spawned = DepositRegenerationProgressionPrefab->instantiate(scene(), DepositsRegenerationProgress);
        spawned->transform().setPosition(transform().position());
        spawned->transform().setRotation(transform().rotation());
        SpawnedDepositRegenerationProgression = spawned;
        progressionImage = spawned->getComponentInChildren<UIImage>(true);
    }
    // On an animal or a grower there is no deposit; only the image and ShowRegenerationUI are used.
    depositOperator = gameObject().getComponent<DepositOperator>();
    // Gives the deposit its link to this indicator; until then the deposit goes dormant without a
    // display.
    if (depositOperator) depositOperator->depositRegenerationProgression = this;
}

void DepositRegenerationProgression::onFrame() {
    if (!SpawnedDepositRegenerationProgression) return;
    Transform& indicator = SpawnedDepositRegenerationProgression->transform();
    // Without an image this counts as full, so the indicator is hidden.
    const bool refilling = progressionImage && progressionImage->fillAmount < 1;
    // Hidden and staying hidden: where it would sit on screen shows nowhere, so it costs one test.
    if (!refilling && indicator.localScale() == glm::vec3(0)) return;
    if (CameraMain) {
        const glm::vec3 screen = CameraMain->worldToScreen(transform().position() + UIoffset);
        // An indicator with a UIRect is placed through the UI layout; one without takes the screen
        // coordinates as its position directly.
        if (UIRect* rect = indicatorRect()) setScreenPosition(*rect, glm::vec2(screen), screenSizeOf(services()));
        else indicator.setPosition(screen);
    }
    // Replaces the rotation copied from the object at start, so the indicator stays upright.
    indicator.setRotation(glm::quat(1, 0, 0, 0));  // zero Euler angles
    // In the frame where the fill reaches 1 the scale is still 1, so the early return above does
    // not apply and this line writes the 0; later frames then stop early.
    indicator.setLocalScale(glm::vec3(refilling ? 1.0f : 0.0f));
}

UIRect* DepositRegenerationProgression::indicatorRect() {
    // Looks the rectangle up once per spawned instance and remembers a null result too, so an
    // indicator without one is not searched every frame.
    if (rectOf_ != SpawnedDepositRegenerationProgression) {
        rectOf_ = SpawnedDepositRegenerationProgression;
        rect_ = rectOf_ ? rectOf_->getComponent<UIRect>() : nullptr;
    }
    return rect_;
}

void DepositRegenerationProgression::ShowRegenerationUI(float regenerationTime) {
    if (!progressionImage) return;
    Tweens& tweens = tweensOf(scene());
    // A tween left from an earlier refill would keep raising the fill and could end the new
    // display early.
    tweens.kill(progressionImage);
    progressionImage->fillAmount = 0;
    // InSine starts slowly, so the fill is not the elapsed share: 5 seconds into a 10-second
    // refill it shows about 0.29.
    tweenFill(tweens, *progressionImage, 1, regenerationTime).setEase(Ease::InSine);
}

void DepositRegenerationProgression::describe(Fields& f) {
    f("DepositsRegenerationProgress", DepositsRegenerationProgress);
    f("DepositRegenerationProgressionPrefab", DepositRegenerationProgressionPrefab);
    f("SpawnedDepositRegenerationProgression", SpawnedDepositRegenerationProgression);
    f("depositOperator", depositOperator);
    f("UIoffset", UIoffset);
    f("progressionImage", progressionImage);
    f("CameraMain", CameraMain);
}

} // namespace isles
