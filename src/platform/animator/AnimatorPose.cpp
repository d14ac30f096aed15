/*
 * Computes poses from sine curves and straight ramps without keeping state, so the same motion and
 * phase give the same pose. A pose begins at rest and a motion sets only the fields it moves,
 * which lets different motions blend field by field.
 */
#include "platform/animator/AnimatorPose.h"

#include <cmath>

namespace isles {

namespace {

constexpr float kTau = 6.28318530718f;

// One sine drives all four limbs, each arm against the leg on its side. At phase 0.25 it is 1, so
// "walk" gives left leg 30 and left arm -25.
AnimatorPose stride(float phase, float legs, float arms, float lean, float bob) {
    const float s = std::sin(kTau * phase);
    AnimatorPose p;
    p.leftLeg = legs * s;
    p.rightLeg = -legs * s;
    p.leftArm = -arms * s;
    p.rightArm = arms * s;
    p.bodyLean = lean;
    p.bodyBob = bob * std::abs(s);  // lowest while the feet pass each other
    return p;
}

// The swing of a tool: wind up over the first half, strike fast, recover slowly.
AnimatorPose swing(float phase) {
    constexpr float raised = -120, struck = 30;
    float arm;
    // The three pieces meet at -120 and 30, so the arm never jumps; at phase 0.55 it is halfway
    // through the strike, at -45.
    if (phase < 0.5f) arm = raised * std::sin(0.5f * kTau * phase);  // 0 -> raised at 0.5
    else if (phase < 0.6f) arm = raised + (struck - raised) * (phase - 0.5f) / 0.1f;
    else arm = struck * (1 - (phase - 0.6f) / 0.4f);
    AnimatorPose p;
    p.rightArm = arm;
    p.leftArm = arm * 0.5f;
    p.toolSwing = arm * 0.25f;
    // The lean is forward either way: -120 gives 6, 30 gives 9.
    p.bodyLean = arm > 0 ? arm * 0.3f : arm * -0.05f;
    return p;
}

} // namespace

AnimatorPose AnimatorPose::of(std::string_view motion, float phase) {
    if (motion == "breathe") {
        const float s = std::sin(kTau * phase);
        AnimatorPose p;
        p.breathing = 1 + 0.02f * s;
        p.bodyBob = 0.01f * s;
        p.leftArm = p.rightArm = 2 * s;
        return p;
    }
    if (motion == "walk") return stride(phase, 30, 25, 3, 0.05f);
    if (motion == "run") return stride(phase, 50, 45, 10, 0.1f);
    if (motion == "swing") return swing(phase);
    return {};
}

AnimatorPose AnimatorPose::blend(const AnimatorPose& a, const AnimatorPose& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    AnimatorPose p;
    p.bodyBob = mix(a.bodyBob, b.bodyBob);
    p.bodyLean = mix(a.bodyLean, b.bodyLean);
    p.breathing = mix(a.breathing, b.breathing);
    p.leftArm = mix(a.leftArm, b.leftArm);
    p.rightArm = mix(a.rightArm, b.rightArm);
    p.leftLeg = mix(a.leftLeg, b.leftLeg);
    p.rightLeg = mix(a.rightLeg, b.rightLeg);
    p.toolSwing = mix(a.toolSwing, b.toolSwing);
    return p;
}

} // namespace isles
