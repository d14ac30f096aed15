/*
 * Snaps the player's position to a 10-unit grid and, when that cell differs from where this object
 * stands, moves the object there and decides again which of nine pieces are active. The object's
 * own position serves as the record of the last cell handled. The ground list is a cache: crossing
 * into another cell reuses it, and it is gathered anew one second after the start or when a caller
 * such as BumpUnlockedObject passes true.
 */
#include "player/MoveBlocker.h"

#include "core/Rounding.h"
#include "platform/scene/Scene.h"

namespace isles {

void MoveBlocker::onStart() { startSequence(refreshAfterStart()); }

Sequence MoveBlocker::refreshAfterStart() {
    co_await wait(1.0f);
    // Needed even if the player stands still, since onFrame never refreshes the list itself.
    UpdateMoveBlocker(true);
}

void MoveBlocker::onFrame() {
    const glm::vec3 player = playerTransform->transform().position();
    // Cells are centred on multiples of 10: x = 37 gives 3.7, then 4, then 40, and x = -12 gives
    // -10.
    moveBlockerPosX = 10 * nearest(player.x * 0.1f);
    moveBlockerPosZ = 10 * nearest(player.z * 0.1f);
    const glm::vec3 own = transform().position();
    if (moveBlockerPosX == nearest(own.x) && moveBlockerPosZ == nearest(own.z)) return;
    UpdateMoveBlocker(false);
}

void MoveBlocker::UpdateMoveBlocker(bool refreshGroundChunksList) {
    transform().setPosition({float(moveBlockerPosX), 0.0f, float(moveBlockerPosZ)});
    if (refreshGroundChunksList) groundChunks = scene().findObjectsWithTag("GroundChunk");

    const int x = moveBlockerPosX, z = moveBlockerPosZ;
    const struct {
        GameObject* piece;
        int cellX, cellZ;
    } pieces[] = {
        {MoveBlocker_Central, x, z},           {MoveBlocker_N, x, z + 10},
        {MoveBlocker_S, x, z - 10},            {MoveBlocker_W, x - 10, z},
        {MoveBlocker_E, x + 10, z},            {MoveBlocker_NW, x - 10, z + 10},
        {MoveBlocker_NE, x + 10, z + 10},      {MoveBlocker_SW, x - 10, z - 10},
        {MoveBlocker_SE, x + 10, z - 10},
    };
    // Everything goes on before the loop switches pieces off, so a piece hidden for the previous
    // cell blocks again unless ground lies under its new one.
    for (const auto& p : pieces) p.piece->setActive(true);
    for (GameObject* ground : groundChunks) {
        const glm::vec3 g = ground->transform().position();
        // Rounding lets a chunk at 49.9998 match the cell at 50; a chunk off the 10-unit grid
        // matches no piece.
        const int gx = nearest(g.x), gz = nearest(g.z);
        for (const auto& p : pieces)
            if (p.cellX == gx && p.cellZ == gz) p.piece->setActive(false);
    }
}

void MoveBlocker::describe(Fields& f) {
    f("moveBlockerPosX", moveBlockerPosX);
    f("moveBlockerPosZ", moveBlockerPosZ);
    f("playerTransform", playerTransform);
    f("MoveBlocker_Central", MoveBlocker_Central);
    f("MoveBlocker_N", MoveBlocker_N);
    f("MoveBlocker_S", MoveBlocker_S);
    f("MoveBlocker_W", MoveBlocker_W);
    f("MoveBlocker_E", MoveBlocker_E);
    f("MoveBlocker_NW", MoveBlocker_NW);
    f("MoveBlocker_NE", MoveBlocker_NE);
    f("MoveBlocker_SW", MoveBlocker_SW);
    f("MoveBlocker_SE", MoveBlocker_SE);
    f("groundChunks", groundChunks);
}

} // namespace isles
