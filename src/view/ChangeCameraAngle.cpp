/*
 * Remembers the camera's local pose at start and tweens between it and the second pose as a
 * character enters and leaves. Both directions first kill whatever tweens run on the camera's
 * transform, so the latest event decides where it goes.
 */
#include "view/ChangeCameraAngle.h"

#include "platform/scene/Scene.h"
#include "platform/scenephysics/Collider.h"
#include "platform/tween/Tweens.h"

namespace isles {

void ChangeCameraAngle::onStart() {
    // Overwrites any default pose from scene data; the camera must be at its resting pose when
    // this runs.
    CameraDefaultPosition = CameraTransform->transform().localPosition();
    CameraDefaultAngle = CameraTransform->transform().localEulerAngles();
}

void ChangeCameraAngle::onTriggerEnter(Collider& other) {
    if (!other.CompareTag("Character")) return;
    Tweens& tweens = tweensOf(scene());
    Transform& camera = CameraTransform->transform();
    // This also removes a pending return rotation, whose completion would hide the object shown
    // below.
    tweens.kill(&camera);  // also the swings another zone started on this camera
    tweens.localMove(camera, CameraSecondPosition, cameraMoveTime).setEase(cameraMoveEase);
    tweens.localRotate(camera, CameraSecondAngle, cameraMoveTime).setEase(cameraMoveEase);
    ObjectToActivate->setActive(true);
}

void ChangeCameraAngle::onTriggerExit(Collider& other) {
    if (!other.CompareTag("Character")) return;
    Tweens& tweens = tweensOf(scene());
    Transform& camera = CameraTransform->transform();
    tweens.kill(&camera);
    tweens.localMove(camera, CameraDefaultPosition, cameraMoveTime).setEase(cameraMoveEase);
    // Copied so that the callback needs only the object, not this component.
    GameObject* shown = ObjectToActivate;
    tweens.localRotate(camera, CameraDefaultAngle, cameraMoveTime).setEase(cameraMoveEase).onComplete([shown] {
        shown->setActive(false);
    });
}

void ChangeCameraAngle::describe(Fields& f) {
    f("CameraTransform", CameraTransform);
    f("cameraMoveEase", cameraMoveEase);
    f("cameraMoveTime", cameraMoveTime);
    f("CameraSecondPosition", CameraSecondPosition);
    f("CameraSecondAngle", CameraSecondAngle);
    f("CameraDefaultPosition", CameraDefaultPosition);
    f("CameraDefaultAngle", CameraDefaultAngle);
    f("ObjectToActivate", ObjectToActivate);
}

} // namespace isles
