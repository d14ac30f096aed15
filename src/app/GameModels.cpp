#include "app/GameModels.h"

#include "app/models/Models.h"
#include "platform/render/EnvironmentMeshes.h"
#include "platform/sceneview/ModelCatalog.h"

namespace isles {

void registerGameModels(ModelCatalog& c) {
    c.add("tree", [] { return models::tree(1); });
    c.add("pineTree", [] { return models::tree(1, models::TreeStyle::Pine); });
    c.add("roundTree", [] { return models::tree(1, models::TreeStyle::Round); });
    c.add("rock", [] { return models::rock(1); });
    c.add("islandTile", [] { return models::islandTile(1); });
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
    c.add("signpost", [] { return models::buildSite(); });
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
}

} // namespace isles
