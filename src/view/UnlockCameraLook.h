#pragma once
// A short look at something that has just opened, on the follow camera: the camera draws back along
// its view and slides toward the opened object's centre, holds there, and comes back. It only adds
// an offset to the camera's local position and takes it away again, so the rig's following and the
// camera zones' swings go on underneath; when the look ends the camera is exactly where they put it.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class UnlockCameraLook : public Component {
    ISLES_COMPONENT(UnlockCameraLook)
public:
    float pullBack = 12;    // units the camera draws back along its view at the height of the look
    float slideShare = 0.6f; // share of the way from the rig to the target the view slides over
    float inTime = 0.45f;   // seconds to get there (easing out, so most of it comes at once)
    float holdTime = 1.6f;  // seconds it stays
    float outTime = 0.9f;   // seconds back (easing in and out)

    // Starts a look at the world point target (a look already running turns to the new target).
    void Show(glm::vec3 target);
    bool showing() const { return showing_; }

    void onLateFrame() override;
    void describe(Fields& f) override;

private:
    // The look's weight, 0 to 1, at `elapsed` seconds into it.
    float weight(float elapsed) const;

    bool showing_ = false;
    float elapsed_ = 0;
    glm::vec3 target_{0.0f};
    glm::vec3 base_{0.0f};        // the local position the camera has without the look
    glm::vec3 lastWritten_{0.0f}; // what this component wrote last frame
};

} // namespace isles
