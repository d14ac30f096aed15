/*
 * Gives a test fixture a ready player rig to inherit beside its gtest class. A drag goes from the
 * input helpers into the next frame, where the TouchInput turns it into a strength, moves the
 * marker and drives the joystick; the body's mover holds pointers to that same TouchInput and
 * marker. A fixture calls begin(), adds its own objects, calls end(), then alternates input
 * helpers with frames().
 */
#pragma once
// A small world for the player-control tests: a 1024 x 1024 screen seen by an orthographic touch
// camera one pixel to the world unit (so drags convert exactly), the HUD joystick, the look-direction
// pivot with its marker, and a player body without gravity over nothing, unless a test adds ground.
// Objects are made between begin() and end(); input is pushed and arrives with the next frame.
#include <cmath>
#include <numbers>

#include "../support/TestWorld.h"
#include "core/IsPlayerCheck.h"
#include "platform/animator/Animator.h"
#include "platform/runtime/Frame.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/ui/UIRect.h"
#include "player/MovePlayer.h"
#include "player/PlayerAnimations.h"
#include "player/PlayerLookDirectionPivotFollowsPlayer.h"
#include "player/TouchInput.h"
#include "player/UIjoystick.h"

namespace isles::test {

// A power of two, so strengths come out as exact floats that tests may compare with ==: 224 pixels
// give 224 / 128 = 1.75.
inline constexpr float kSensitivity = 1.0f / 128;  // 64 pixels of drag give a strength of 0.5

// One body's object and components, kept so that tests need not look them up. The pointers come
// from the scene and addComponent; nothing here deletes them.
struct Body {
    GameObject* object = nullptr;
    Rigidbody* rb = nullptr;
    MovePlayer* mover = nullptr;
    PlayerAnimations* animations = nullptr;
    Animator* animator = nullptr;
    IsPlayerCheck* check = nullptr;
};

struct PlayerWorld : TestWorld {

    PlayerWorld() : TestWorld({.screen = {1024, 1024}}) {}

    TouchInput* touch = nullptr;
    UIjoystick* joystick = nullptr;
    UIRect* ring = nullptr;
    UIRect* knob = nullptr;
    GameObject* pivot = nullptr;
    GameObject* marker = nullptr;
    Body player;

    // The order follows the pointers: touch takes the camera, marker and joystick, character()
    // copies touch into the mover, and the pivot's follower takes player.object.
    void begin() {
        TestWorld::begin();
        GameObject* cam = scene.createObject("TouchCamera");
        cam->transform().setPosition({0, 0, -10});
        auto* camera = cam->addComponent<SceneCamera>();
        camera->projection = CameraProjection::Orthographic;
        // Half the view's height: 2 * 512 = 1024 units over 1024 pixels.
        camera->orthographicSize = 512;

        GameObject* ringObject = scene.createObject("Joystick");
        ring = ringObject->addComponent<UIRect>();
        // Anchored to the corner, so anchoredPosition is in the pixel coordinates of a touch: one
        // at (600, 500) brings the ring to (600, 500).
        ring->anchorMin = ring->anchorMax = {0, 0};
        ring->anchoredPosition = {200, 150};
        knob = scene.createObject("Knob", ringObject)->addComponent<UIRect>();

        GameObject* hud = scene.createObject("HUD");
        joystick = hud->addComponent<UIjoystick>();
        joystick->_UIjoystick = ring;
        joystick->_joystickDirectionIndicator = knob;
        joystick->_maxJoystickMagnitude = 50;
        joystick->_joystickSensitivity = 1;
        joystick->inputTimeRequiredToShowUIjoystick = 0.25f;

        pivot = scene.createObject("Pivot");
        // A child of the pivot, so its local position is the steering offset alone, wherever the
        // player stands.
        marker = scene.createObject("LookDirection", pivot);

        touch = scene.createObject("TouchInput")->addComponent<TouchInput>();
        touch->_touchInputCam = camera;
        touch->_touchInputSensitivity = kSensitivity;
        touch->_objectToMove = marker;
        touch->uIjoystick = joystick;

        player = character("Player", true, marker);
        pivot->addComponent<PlayerLookDirectionPivotFollowsPlayer>()->_player = player.object;
    }



    // Call it after touch is set, or the mover is left with a null touchInput.
    Body character(const char* name, bool isPlayer, GameObject* lookDirection, glm::vec3 at = {0, 0, 0}) {
        Body b;
        b.object = scene.createObject(name);
        b.object->setTag("Character");
        b.object->transform().setPosition(at);
        auto* capsule = b.object->addComponent<CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2;
        // Half the height of 2, which puts the capsule's bottom at the object's origin: a body
        // standing on ground has its own y at ground level.
        capsule->center = {0, 1, 0};
        b.rb = b.object->addComponent<Rigidbody>();
        b.rb->useGravity = false;
        // Physics cannot turn the body, so a bump leaves the facing that the movement code set.
        b.rb->freezeRotationX = b.rb->freezeRotationY = b.rb->freezeRotationZ = true;
        b.check = b.object->addComponent<IsPlayerCheck>();
        b.check->isPlayer = isPlayer;
        b.animator = b.object->addComponent<Animator>();
        b.animator->states = {{"Idle", 2, true, {}, "breathe"}, {"Walking", 1, true, {}, "walk"},
                              {"Running", 0.5f, true, {}, "run"}, {"DepositReducing", 1, false, {}, "swing"}};
        b.animations = b.object->addComponent<PlayerAnimations>();
        b.animations->_animator = b.animator;
        b.animations->_animationsCrossFadeTime = 0.1f;
        b.mover = b.object->addComponent<MovePlayer>();
        b.mover->lookDirection = lookDirection;
        b.mover->rotationSpeed = std::numbers::pi_v<float>;
        b.mover->rigidbody = b.rb;
        b.mover->touchInput = touch;
        // Reached by a drag of 0.5 * 128 = 64 pixels.
        b.mover->inputIdleTreshold = 0.5f;
        b.mover->moveAcceleration = 50;  // 1 unit/s more in every 0.02 s step
        b.mover->maxMoveSpeed = 4;
        b.mover->playerAnimations = b.animations;
        b.mover->runAnimationVelocityTreshold = 0.1f;
        b.mover->isPlayerCheck = b.check;
        return b;
    }

    // Events pushed before the call reach the first of these frames, so a down and a move need a
    // frames(1) between them to be seen separately.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) runFrame(scene, dt);
    }
    void down(glm::vec2 p) { inputBackend.push(InputEvent::down(p)); }
    void move(glm::vec2 p) { inputBackend.push(InputEvent::move(p)); }
    void up() { inputBackend.push(InputEvent::up()); }

    // Physics steps run so far.
    int steps() const { return int(std::lround(scene.time().fixedTime / scene.time().fixedDeltaTime)); }
};

} // namespace isles::test
