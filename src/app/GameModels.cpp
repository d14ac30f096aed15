/*
 * Fills the model catalog with pairs of a name and a function that builds the model. Nothing is
 * built during registration itself: the catalog receives the functions and can call them later.
 * The names are the link to scene data, so renaming one here breaks scenes that use the old name,
 * while the builder behind it can change freely. Several names may share a builder and differ only
 * in its arguments.
 */
#include "app/GameModels.h"

#include <string>

#include "app/models/Models.h"
#include "platform/render/EnvironmentMeshes.h"
#include "platform/sceneview/ModelCatalog.h"

namespace isles {

void registerGameModels(ModelCatalog& c) {
    c.add("tree", [] { return models::tree(1); });
    c.add("pineTree", [] { return models::tree(1, models::TreeStyle::Pine); });
    c.add("roundTree", [] { return models::tree(1, models::TreeStyle::Round); });
    c.add("rock", [] { return models::rock(1); });
    c.add("treeStump", [] { return models::treeStump(1); });
    c.add("rockRubble", [] { return models::rockRubble(1); });
    c.add("bush", [] { return models::bush(1); });
    // The same builder as "bush" with another argument; scene data sees two unrelated models.
    c.add("bushSmall", [] { return models::bush(4); });
    c.add("flowers", [] { return models::flowers(1); });
    c.add("flowersPink", [] { return models::flowers(3); });
    c.add("pebbles", [] { return models::pebbles(1); });
    c.add("grassTuft", [] { return models::grassTuft(1); });
    c.add("islandTile", [] { return models::islandTile(1); });
    // Whole islands of 1 to 4 by 1 to 4 cells: "islandLand3x2" is three cells along x, two along z.
    for (int x = 1; x <= 4; ++x) {
        for (int z = 1; z <= 4; ++z) {
            // The name is put together at once, but x and z are captured by value because the
            // builder can run after the loop has ended. The third argument differs for each of the
            // 16 sizes: 3 by 2 gives 32 and 2 by 3 gives 23. That holds while z stays below 10.
            c.add("islandLand" + std::to_string(x) + "x" + std::to_string(z),
                  [x, z] { return models::islandLand(x, z, std::uint64_t(10 * x + z)); });
        }
    }
    // With an Animator above it the character is drawn in parts and posed; its tools go to "RightHand".
    c.addRig("character", [] { return models::characterPosed(models::character()); },
             [] { return models::characterRig(); });
    c.add("logPiece", [] { return models::logPiece(); });
    c.add("stonePiece", [] { return models::stoneChunk(1); });
    c.add("coin", [] { return models::coin(); });
    c.add("axe", [] { return models::axe(); });
    c.add("pickaxe", [] { return models::pickaxe(); });
    c.add("sawmill", [] { return models::sawmill(); });
    c.add("stoneMine", [] { return models::stoneMine(); });
    c.add("marketStall", [] { return models::marketStall(); });
    c.add("storage", [] { return models::storage(); });
    // The catalog name and the builder's name differ here: scene data must say "signpost", not
    // "buildSite".
    c.add("signpost", [] { return models::buildSite(); });
    c.add("buildPlot", [] { return models::buildPlot(); });
    c.add("woodBridge", [] { return models::woodBridge(); });
    c.add("lockedGate", [] { return models::lockedGate(); });
    c.add("blobShadow", [] { return models::blobShadow(); });
    c.add("pointerArrow", [] { return models::pointerArrow(); });
    // The sky and the sea as scene objects (a scene look without its own sky and sea draws these).
    c.add("skyDome", [] { return models::skyDome(); });
    c.add("waterPlane", [] { return models::waterPlane(); });
    c.add("sheep", [] { return models::sheep(); });
    c.add("cow", [] { return models::cow(); });
    c.add("chicken", [] { return models::chicken(); });
    c.add("wheatStalk", [] { return models::wheatStalk(); });
    c.add("fieldSoil", [] { return models::fieldSoil(); });
    c.add("windmillTower", [] { return models::windmillTower(); });
    c.add("windmillSails", [] { return models::windmillSails(); });
}

} // namespace isles
