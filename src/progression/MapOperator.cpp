/*
 * Rebuilds the map panel from the scene's present state: UpdateMap clears the old tiles, walks the
 * two lists of places and has drawTile or drawLocked dress a tile that placeTile has put in
 * position. Tiles and the player marker go through the same panelPosition, which keeps them
 * aligned. A build site's tile depends on its unlocked flag and on whether its island set is
 * switched on. checkData reports wiring that drawing would pass over in silence.
 */
#include "progression/MapOperator.h"

#include "core/ResourcesHolder.h"
#include "core/Rounding.h"
#include "economy/GathererFinishCheck.h"
#include "platform/data/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/DataCheck.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "progression/MapElement.h"
#include "progression/ShowOnMap.h"

#include <nlohmann/json.hpp>

namespace isles {

namespace {

// Leaves the object alone when it is null or already in the wanted state, so setActive runs only
// on a change.
void switchOn(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// The place a build site opens, as the map draws it.
const ShowOnMap* placeOf(const GathererFinishCheck& site) {
    // Null both when the site opens nothing and when what it opens has no ShowOnMap; UpdateMap
    // then skips the site.
    return site.GameObjectToActivate ? site.GameObjectToActivate->getComponent<ShowOnMap>() : nullptr;
}

} // namespace

glm::vec2 MapOperator::panelPosition(glm::vec3 world) const {
    // The offsets count in hundreds of scaled units. With scaleFactor 0.5, xOffset 2 and world x
    // 30, panel x is 100 + 150 = 250. World height y is dropped.
    return {scaleFactor * xOffset * 100 + world.x * 10 * scaleFactor, scaleFactor * yOffset * 100 + world.z * 10 * scaleFactor};
}

GameObject* MapOperator::placeTile(const ShowOnMap& place) {
    GameObject* tile = MapElementPrefab->instantiate(scene(), MapElements);
    tile->transform().setPosition(transform().position());
    tile->transform().setRotation(transform().rotation());
    // Written after the world position, so that the anchored position has the last word. Without a
    // UIRect the tile stays at the map object's own position.
    if (auto* rect = tile->getComponent<UIRect>()) rect->anchoredPosition = panelPosition(place.transform().position());
    tile->transform().setLocalScale(glm::vec3(scaleFactor));
    return tile;
}

void MapOperator::drawTile(const ShowOnMap& place) {
    GameObject* tile = placeTile(place);
    MapElement* e = tile->getComponent<MapElement>();
    if (!e) return;
    switchOn(e->Image_Ground, place.isGround);
    switchOn(e->Image_BridgeHorizontal, place.isBridgeHorizontal);
    switchOn(e->Image_BridgeVertical, place.isBridgeVertical);
    if (e->ResourceIcon) {
        // An empty type means a place without a resource, so the icon goes; without a
        // resourcesHolder the template's sprite stays.
        if (place.resourceType.empty()) switchOn(&e->ResourceIcon->gameObject(), false);
        else if (resourcesHolder) e->ResourceIcon->sprite = resourcesHolder->GetResourceIcon(place.resourceType);
    }
    if (e->AdditionalDescription) e->AdditionalDescription->setText(place.additionalDescription);
}

void MapOperator::drawLocked(const ShowOnMap& place) {
    GameObject* tile = placeTile(place);
    MapElement* e = tile->getComponent<MapElement>();
    if (!e) return;
    switchOn(e->LockedIslandIndicator, true);
    if (e->ResourceIcon) switchOn(&e->ResourceIcon->gameObject(), false);
}

void MapOperator::UpdateMap() {
    if (!MapElements || !MapElementPrefab) return;
    // 1. The last opening's tiles go (switched off now, removed at the end of the frame).
    for (GameObject* old : MapElements->children()) {
        // Destruction comes later, so without this the old tiles would show beside the new ones
        // until then.
        old->setActive(false);
        scene().destroy(old);
    }
    // 2. The places open from the start.
    for (ShowOnMap* place : unlockedFromStart)
        if (place) drawTile(*place);
    // 3. Completed sites show what they opened; reachable ones a locked marker; the rest nothing.
    int completed = 0;
    for (GathererFinishCheck* site : gathererFinishChecks) {
        const ShowOnMap* place = site ? placeOf(*site) : nullptr;
        if (!place) continue;
        if (site->unlocked) {
            drawTile(*place);
            ++completed;
            continue;
        }
        // The island set is taken to be two levels above the site object. Regrouping the hierarchy
        // would cost reachable sites their marker.
        const GameObject* parent = site->gameObject().parent();
        const GameObject* islandSet = parent ? parent->parent() : nullptr;
        if (islandSet && islandSet->activeSelf()) drawLocked(*place);
    }
    // 4. The player.
    if (playerPointer && playerTransform) playerPointer->anchoredPosition = panelPosition(playerTransform->transform().position());
    // 5.-7. The discovered share.
    const int places = int(unlockedFromStart.size() + gathererFinishChecks.size());
    // Both lists count by length. With 3 places open from the start and 7 sites, 2 of them
    // completed, the share is (2 + 3) / 10 = 0.5, handed to the text as 50. Empty lists give 0
    // instead of a division by zero.
    share_ = places > 0 ? float(completed + int(unlockedFromStart.size())) / float(places) : 0.0f;
    if (Text_MapProgression) Text_MapProgression->setText(textF0(share_ * 100) + "% MAP DISCOVERED");
    if (MapProgressionProgressbar) MapProgressionProgressbar->fillAmount = share_;
}

void MapOperator::describe(Fields& f) {
    f("scaleFactor", scaleFactor);
    f("xOffset", xOffset);
    f("yOffset", yOffset);
    f("MapElements", MapElements);
    f("playerPointer", playerPointer);
    f("playerTransform", playerTransform);
    f("MapElementPrefab", MapElementPrefab);
    f("resourcesHolder", resourcesHolder);
    f("unlockedFromStart", unlockedFromStart);
    f("gathererFinishChecks", gathererFinishChecks);
    f("Text_MapProgression", Text_MapProgression);
    f("MapProgressionProgressbar", MapProgressionProgressbar);
}

void MapOperator::checkData(DataCheck& check) {
    if (!MapElements) check.error("MapElements", "must be set");
    if (!MapElementPrefab) {
        check.error("MapElementPrefab", "must be set");
    } else {
        // The template must carry a MapElement with every picture wired.
        const nlohmann::json& root = MapElementPrefab->root();
        // Searched in the template's JSON, as no tile is instantiated here; a picture key that is
        // present passes, whatever its value.
        const nlohmann::json* element = nullptr;
        if (auto c = root.find("components"); c != root.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.is_object() && comp.value("type", "") == MapElement::kTypeName) element = &comp;
        const std::string where = "the template " + MapElementPrefab->path();
        if (!element) {
            check.error("MapElementPrefab", where + " has no MapElement on its root");
        } else {
            for (const char* picture : MapElement::kPictureFields)
                if (!element->contains(picture))
                    check.error("MapElementPrefab", where + ": its MapElement has no " + picture);
        }
    }
    if (unlockedFromStart.empty() && gathererFinishChecks.empty())
        check.error("unlockedFromStart", "no place is listed here nor in gathererFinishChecks");
    for (std::size_t i = 0; i < unlockedFromStart.size(); ++i)
        if (!unlockedFromStart[i]) check.error("unlockedFromStart[" + std::to_string(i) + "]", "must be set");
    for (std::size_t i = 0; i < gathererFinishChecks.size(); ++i) {
        const GathererFinishCheck* site = gathererFinishChecks[i];
        const std::string field = "gathererFinishChecks[" + std::to_string(i) + "]";
        // UpdateMap skips such an entry without a word, yet still counts it among the places.
        if (!site) check.error(field, "must be set");
        else if (!placeOf(*site))
            check.error(field, "the build site " + site->gameObject().path() + " opens " +
                                           (site->GameObjectToActivate ? site->GameObjectToActivate->path() : "nothing") +
                                           ", which has no ShowOnMap");
    }
}

} // namespace isles
