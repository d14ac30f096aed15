#pragma once
// The character, built from parts that an animator can move, and the tools it holds.
// Units: about 1.6 tall; +Z is where the character looks.
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"
#include "platform/sceneview/CharacterRig.h"

namespace isles::models {

enum class Tool { None, Axe, Pickaxe };

struct CharacterColors {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 hair;
};
CharacterColors defaultCharacterColors();

// Each part has its origin at its pivot; place it at the matching offset in the body's frame.
struct CharacterModel {
    MeshData body;      // trunk and legs; origin between the feet
    MeshData head;      // origin at the neck
    MeshData leftArm;   // origin at the shoulder, hanging down
    MeshData rightArm;
    glm::vec3 headOffset{0.0f};
    glm::vec3 leftShoulder{0.0f};
    glm::vec3 rightShoulder{0.0f};
    // Where a tool goes, in the right arm's frame: the tool's grip at the hand, its handle forward.
    glm::mat4 handAttach{1.0f};
};

CharacterModel character(const CharacterColors& colors = defaultCharacterColors());
// The model cut into the parts the engine poses: the legs are split off the body at the hips.
RigModel characterRig(const CharacterModel& model = character());
// Every part at rest merged into one mesh, with the tool in hand (for crowds and previews).
MeshData characterPosed(const CharacterModel& model, Tool tool = Tool::None, float armSwingDegrees = 0.0f);

// Tools have their grip at the origin and their handle along +Y.
MeshData axe();
MeshData pickaxe();
MeshData toolMesh(Tool tool);

} // namespace isles::models
