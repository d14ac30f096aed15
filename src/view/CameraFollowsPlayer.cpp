/*
 * Reads speed and mode from the sliders in onFrame, then moves the rig in whichever callback owns
 * that mode. The late-frame and physics switches handle separate mode numbers, so one mode never
 * moves the rig from both. The sliders and the debug label must be set before the first frame, the
 * player and the mode label before a moving mode is chosen.
 */
#include "view/CameraFollowsPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UISlider.h"
#include "view/SmoothDamp.h"

namespace isles {

namespace {

// Two decimals ("F2"), halves of the exact binary value to even as everywhere in the game.
std::string textF2(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s(buf);
    // A small negative such as -0.004 prints as "-0.00"; the sign is dropped.
    if (s == "-0.00") s = "0.00";
    return s;
}

} // namespace

void CameraFollowsPlayer::onFrame() {
    cameraSpeed = speedSlider->value;
    mode = nearest(modeSlider->value);
    // The text is made again only when what it shows changed; the label gets it every frame.
    if (debugText_.empty() || shownMode_ != mode || std::memcmp(&shownSpeed_, &cameraSpeed, sizeof cameraSpeed) != 0) {
        debugText_ = "Mode: " + textF0(mode) + "\nCamera Speed: " + textF2(cameraSpeed);
        // These two are the key of the kept text and must change together with it. The speed is
        // compared by its bits, so an unchanged NaN does not force a rebuild.
        shownMode_ = mode;
        shownSpeed_ = cameraSpeed;
    }
    if (debugCameraText->text != debugText_) debugCameraText->text = debugText_;
    previousFrameTime = time().time;
}

void CameraFollowsPlayer::lerpTowardPlayer(float t) {
    // The clamp prevents overshoot: speed 5 with a 0.02 s delta gives 0.1, a tenth of the
    // remaining way, while a 0.5 s delta gives 2.5, cut to 1, which lands on the player.
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 p = transform().position();
    const glm::vec3 q = player->transform().position();
    transform().setPosition(p + (q - p) * t);
}

void CameraFollowsPlayer::onLateFrame() {
    const GameTime& t = time();
    switch (mode) {
    case 1:
        lerpTowardPlayer(cameraSpeed * t.deltaTime);
        modeText->text = "Late frame , frame delta";
        break;
    case 2:
        lerpTowardPlayer(cameraSpeed * t.fixedDeltaTime);
        modeText->text = "Late frame , fixed step";
        break;
    case 3:
        // The speed is itself the fraction per frame here, so 1 or more snaps to the player and
        // the motion depends on frame rate.
        lerpTowardPlayer(cameraSpeed);
        modeText->text = "Late frame , no delta";
        break;
    case 7:
        // refVelocity lives in the component so that it persists between frames.
        transform().setPosition(smoothDamp(transform().position(), player->transform().position(), refVelocity,
                                           cameraSpeed * t.deltaTime, t.deltaTime));
        modeText->text = "Late frame , smooth damp with frame delta";
        break;
    default:
        break;
    }
}

void CameraFollowsPlayer::onPhysicsStep() {
    const GameTime& t = time();
    switch (mode) {
    case 4:
        lerpTowardPlayer(cameraSpeed * t.deltaTime);  // the step's delta: the fixed step
        modeText->text = "Physics step , step delta";
        break;
    case 5:
        lerpTowardPlayer(cameraSpeed * t.fixedDeltaTime);
        modeText->text = "Physics step , fixed step";
        break;
    case 6:
        lerpTowardPlayer(cameraSpeed);
        modeText->text = "Physics step , no delta";
        break;
    default:
        break;
    }
}

void CameraFollowsPlayer::describe(Fields& f) {
    f("player", player);
    f("cameraSpeed", cameraSpeed);
    f("speedSlider", speedSlider);
    f("modeSlider", modeSlider);
    f("debugCameraText", debugCameraText);
    f("modeText", modeText);
    f("mode", mode);
    f("previousFrameTime", previousFrameTime);
    f("refVelocity", refVelocity);
}

} // namespace isles
