#pragma once
// Moves the camera rig toward the player with one of seven smoothing variants, chosen (with the
// speed) every frame by two tuning sliders. Variants 1, 2, 3 and 7 run after all other per-frame
// work, 4, 5 and 6 in the physics steps; any other mode leaves the rig where it is. The rig's
// rotation is never touched.
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class GameObject;
class RichTextLabel;
class UISlider;

class CameraFollowsPlayer : public Component {
    ISLES_COMPONENT(CameraFollowsPlayer)
public:
    GameObject* player = nullptr;
    float cameraSpeed = 0;
    UISlider* speedSlider = nullptr;
    UISlider* modeSlider = nullptr;
    RichTextLabel* debugCameraText = nullptr;
    RichTextLabel* modeText = nullptr;
    int mode = 0;
    float previousFrameTime = 0;
    glm::vec3 refVelocity{0.0f};

    // For a control binding; the slider read of the next frame overrides it.
    void ChangeMode(int value) { mode = value; }
    void operations(Operations& o) override { o("ChangeMode", [this](int value) { ChangeMode(value); }); }

    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsStep() override;
    void describe(Fields& f) override;

private:
    // The debug text as last made, and the mode and speed it shows.
    std::string debugText_;
    int shownMode_ = 0;
    float shownSpeed_ = 0;

    void lerpTowardPlayer(float t);
};

} // namespace isles
