#pragma once
// The procedural pose of a character, as numbers a renderer can use: angles in degrees about the
// character's right axis (positive swings forward), offsets in world units.
#include <string_view>

namespace isles {

struct AnimatorPose {
    float bodyBob = 0;      // vertical offset of the body
    float bodyLean = 0;     // forward lean of the body
    float breathing = 1;    // chest scale
    float leftArm = 0;
    float rightArm = 0;     // the arm that holds the tool
    float leftLeg = 0;
    float rightLeg = 0;
    float toolSwing = 0;    // the tool about the hand, on top of the arm

    // The pose of a motion at `phase` 0..1 of its clip: "breathe" breathes, "walk" and "run" swing
    // arms and legs in opposition once per clip, "swing" raises the tool, strikes at the middle and
    // recovers. Any other motion gives the rest pose.
    static AnimatorPose of(std::string_view motion, float phase);
    // The pose t of the way from a to b.
    static AnimatorPose blend(const AnimatorPose& a, const AnimatorPose& b, float t);
};

} // namespace isles
