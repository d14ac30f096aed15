#pragma once
// A figure cut into the parts an animator pose moves: trunk, head, both arms and both legs, and the
// frames that put each part and what its right hand holds where a pose says, in the figure's own
// frame (origin between the feet, +Z forward). The game supplies the parts (a RigModel) through the
// model catalog; the engine only poses them.
//
// The pose turns the whole figure up by bodyBob, leans everything above the waist forward by
// bodyLean, widens the chest by breathing, swings the limbs forward by their angles about the
// figure's right axis at the hips and shoulders, and turns the held model about the hand by
// toolSwing.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/animator/AnimatorPose.h"
#include "platform/render/MeshData.h"

namespace isles {

enum class CharacterPart { Trunk, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// The parts of a posable figure, each with its origin at its pivot, and where the pivots sit in the
// figure's frame (the trunk turns about the waist, the head about the neck).
struct RigModel {
    static constexpr std::size_t kPartCount = 6;
    std::array<MeshData, kPartCount> parts; // indexed by CharacterPart
    glm::vec3 waist{0.0f};
    glm::vec3 neck{0.0f};
    glm::vec3 leftShoulder{0.0f}, rightShoulder{0.0f};
    glm::vec3 leftHip{0.0f}, rightHip{0.0f};
    // Where a held model goes, in the right arm's frame (a MeshRenderer attached to "RightHand").
    glm::mat4 rightHand{1.0f};
};

class CharacterRig {
public:
    static constexpr std::size_t kPartCount = RigModel::kPartCount;
    using Frames = std::array<glm::mat4, kPartCount>;

    explicit CharacterRig(RigModel model) : model_(std::move(model)) {}

    const MeshData& mesh(CharacterPart part) const { return model_.parts[std::size_t(part)]; }

    // Frames of every part (indexed by CharacterPart) and of the right hand for the pose.
    void pose(const AnimatorPose& pose, Frames& parts, glm::mat4& rightHand) const;

private:
    RigModel model_;
};

} // namespace isles
