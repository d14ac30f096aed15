/*
 * Builds the guidance arrow from a box shaft and a pyramid head.
 */
#include "app/models/GuideModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/models/Palette.h"
#include "platform/render/MeshBuilder.h"

namespace isles::models {

MeshData pointerArrow() {
    MeshBuilder b;
    b.box(glm::translate(glm::mat4(1.0f), {0, 0, -0.05f}), {0.32f, 0.16f, 0.8f}, palette::kGoldDark);
    // The head: a pyramid turned from +Y to +Z.
    const glm::mat4 head = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, 0.3f}), glm::radians(90.0f), glm::vec3(1, 0, 0));
    // The head's base at z = 0.3 overlaps the shaft, which ends at 0.35, so no gap shows at the
    // joint.
    b.prism(head, 4, 0.5f, 0.0f, 0.85f, palette::kGold, palette::kGoldDark);
    return b.build();
}

} // namespace isles::models
