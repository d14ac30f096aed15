/*
 * Builds the meshes for the resource pieces, each from a single MeshBuilder primitive placed by a
 * matrix and coloured from the palette.
 */
#include "app/models/PieceModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "app/models/Palette.h"

namespace isles::models {

MeshData logPiece() {
    MeshBuilder b;
    // The turn takes +Y to +X, so the 0.56 length runs from x = -0.28 to 0.28, centred on the
    // origin.
    const glm::mat4 alongX =
        glm::rotate(glm::translate(glm::mat4(1.0f), {-0.28f, 0, 0}), glm::radians(-90.0f), glm::vec3(0, 0, 1));
    b.prism(alongX, 7, 0.15f, 0.15f, 0.56f, palette::kBark, palette::kLogEnd);
    return b.build();
}

MeshData stoneChunk(std::uint64_t seed) {
    MeshBuilder b;
    b.icosphere(glm::scale(glm::mat4(1.0f), glm::vec3(1.15f, 0.85f, 1.0f)), 0, 0.2f, palette::kStone, 0.2f, seed,
                0.08f);
    return b.build();
}

MeshData coin() {
    MeshBuilder b;
    // Here +Y turns to +Z, and the 0.06 thickness spans z = -0.03 to 0.03.
    const glm::mat4 faceZ =
        glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, -0.03f}), glm::radians(90.0f), glm::vec3(1, 0, 0));
    b.prism(faceZ, 12, 0.22f, 0.22f, 0.06f, palette::kGoldDark, palette::kGold);
    return b.build();
}

} // namespace isles::models
