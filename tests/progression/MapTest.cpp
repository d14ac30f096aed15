// The world map: tiles of the open and unlocked places, locked markers of reachable sites, the player
// marker and the discovered share, rebuilt at every opening.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "economy/GathererFinishCheck.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Prefab.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "progression/MapElement.h"
#include "progression/MapOperator.h"
#include "progression/ShowOnMap.h"
#include "progression/UpdateMapTrigger.h"

using namespace isles;

namespace {

// Cuts the file name off this source's own path and adds "/assets", so
// "tests/progression/MapTest.cpp" gives "tests/progression/assets". The search is for a forward
// slash: with none in the path, rfind returns npos and the whole name stays in front.
std::string testAssets() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/assets";
}

struct Site {
    GameObject* islandSet = nullptr;  // the set the site stands on, two levels above it
    GathererFinishCheck* check = nullptr;
    // The place the site opens. It is also the check's GameObjectToActivate, and site() leaves it
    // switched off.
    ShowOnMap* opens = nullptr;
};

// The map panel (off until opened) with its tile container, player marker, text and bar; the places
// are made by the tests.
struct MapWorld {
    // Declared before assets because members are built in declaration order: the initializer of
    // assets first fills this registry through the comma expression and then passes it on.
    ComponentRegistry registry;
    AssetLibrary assets{testAssets(), (registerGameComponents(registry), registry)};
    Scene scene{"map"};
    GameObject* panel = nullptr;
    MapOperator* map = nullptr;
    GameObject* player = nullptr;
    Sprite wood;
    ResourcesData catalog;

    // Scene creation is begun here and left open, so the tests can still add places and sites.
    // start() ends it, and the panel stays off until open().
    MapWorld() {
        scene.beginCreation();
        player = scene.createObject("Player");
        panel = scene.createObject("Map");
        panel->addComponent<UIRect>();
        panel->setActive(false);
        map = panel->addComponent<MapOperator>();
        panel->addComponent<UpdateMapTrigger>()->mapOperator = map;
        map->MapElements = scene.createObject("Tiles", panel);
        map->MapElements->addComponent<UIRect>();
        map->playerPointer = scene.createObject("You", panel)->addComponent<UIRect>();
        map->playerTransform = player;
        std::vector<std::string> errors;
        map->MapElementPrefab = dynamic_cast<Prefab*>(assets.load("prefabs/MapTile.json", errors));
        // The message is streamed only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        wood.name = "Wood";
        // The entry's name has to equal the type site() gives its places, "Wood", for a tile to
        // end up with this sprite.
        catalog.resources = {{"Wood", &wood, nullptr, true, 1}};
        map->resourcesHolder = scene.createObject("Catalog")->addComponent<ResourcesHolder>();
        map->resourcesHolder->resourcesData = &catalog;
        map->Text_MapProgression = scene.createObject("Share", panel)->addComponent<RichTextLabel>();
        map->MapProgressionProgressbar = scene.createObject("Bar", panel)->addComponent<UIImage>();
    }

    // The name doubles as the description, which is how a test can expect the text "Home" on a
    // tile. An empty type stands for a place without a resource icon.
    ShowOnMap* place(const std::string& name, glm::vec3 at, std::string type = "", bool ground = true) {
        GameObject* o = scene.createObject(name);
        o->transform().setPosition(at);
        auto* s = o->addComponent<ShowOnMap>();
        s->isGround = ground;
        s->resourceType = std::move(type);
        s->additionalDescription = name;
        return s;
    }
    // Builds set, visual and check as a chain of parents, so the check stands two levels below the
    // set that decides whether the site is reachable. Only the opened place gets the position; the
    // check's own object is left unplaced. The check also joins the map's list, and the order of
    // site() calls is the order the tile indices rely on.
    Site site(const std::string& name, glm::vec3 at, bool onOpenIsland) {
        Site s;
        s.islandSet = scene.createObject(name + "Set");
        s.islandSet->setActive(onOpenIsland);
        GameObject* visual = scene.createObject("Visual", s.islandSet);
        s.check = scene.createObject(name + "Site", visual)->addComponent<GathererFinishCheck>();
        s.opens = place(name, at, "Wood");
        s.opens->gameObject().setActive(false);
        s.check->GameObjectToActivate = &s.opens->gameObject();
        map->gathererFinishChecks.push_back(s.check);
        return s;
    }
    void start() {
        scene.endCreation();
        runFrame(scene, 1.0f / 60);
    }
    // Switching off first makes a second call a real opening too: setActive(true) on a panel that
    // is already on would change nothing. One frame then runs before a test looks at the result.
    void open() {
        panel->setActive(false);
        panel->setActive(true);
        runFrame(scene, 1.0f / 60);
    }
    // Keeps the order of the container's children, which the tests use to tell tiles apart by
    // index. Removed or switched-off children are left out, so a test that cares about leftovers
    // has to look at childCount() as well.
    std::vector<MapElement*> tiles() const {
        std::vector<MapElement*> out;
        for (GameObject* t : map->MapElements->children())
            if (t->alive() && t->activeSelf()) out.push_back(t->getComponent<MapElement>());
        return out;
    }
};

bool on(GameObject* o) { return o->activeSelf(); }

} // namespace

TEST(MapOperator, TheDiscoveredShareCountsTheOpenPlacesAndTheCompletedSitesRemovedOnesIncluded) {
    // Three open places and nine sites make twelve in all. None completed gives 3/12 = 25%, two
    // give 5/12 = 41.7%, shown rounded as 42%, and nine give 12/12. The bar gets the unrounded
    // share.
    const struct {
        int completed;
        const char* text;
        float fill;
    } cases[] = {{0, "25% MAP DISCOVERED", 0.25f}, {2, "42% MAP DISCOVERED", 5.0f / 12}, {9, "100% MAP DISCOVERED", 1}};
    for (const auto& c : cases) {
        MapWorld w;
        for (int i = 0; i < 3; ++i) w.map->unlockedFromStart.push_back(w.place("Open" + std::to_string(i), {0, 0, 10.0f * i}));
        std::vector<Site> sites;
        for (int i = 0; i < 9; ++i) sites.push_back(w.site("S" + std::to_string(i), {20, 0, 10.0f * i}, true));
        w.start();
        for (int i = 0; i < c.completed; ++i) {
            // The flag is set while the check still exists; the object is destroyed right after,
            // before the map is opened, so the count has to include sites that are gone.
            sites[std::size_t(i)].check->unlocked = true;
            w.scene.destroy(&sites[std::size_t(i)].check->gameObject());  // completed sites go
        }
        w.open();
        EXPECT_EQ(w.map->Text_MapProgression->text, c.text);
        EXPECT_FLOAT_EQ(w.map->MapProgressionProgressbar->fillAmount, c.fill);
    }
}

TEST(MapOperator, DrawsUnlockedPlacesWithTheirPicturesLockedMarkersForReachableSitesAndNothingForTheRest) {
    MapWorld w;
    ShowOnMap* home = w.place("Home", {0, 0, 0}, "");
    ShowOnMap* bridge = w.place("Bridge", {0, 0, 10}, "", false);
    bridge->isBridgeVertical = true;
    w.map->unlockedFromStart = {home, bridge};
    // The three sites differ in two facts: completed or not, and island set on or off. Their
    // places stand at x 10, 20 and 30.
    Site done = w.site("Done", {10, 0, 0}, true);
    Site reachable = w.site("Reachable", {20, 0, 0}, true);
    Site hidden = w.site("Hidden", {30, 0, 0}, false);
    w.start();
    done.check->unlocked = true;
    w.scene.destroy(&done.check->gameObject());
    w.open();

    const auto tiles = w.tiles();
    // An assertion rather than an expectation, since the lines below index up to tiles[3]. The
    // start places come first, then the sites in the order they were made.
    ASSERT_EQ(tiles.size(), 4u);  // home, bridge, the completed site's place, the reachable site's marker
    // Home: ground, no icon, its text.
    EXPECT_TRUE(on(tiles[0]->Image_Ground));
    EXPECT_FALSE(on(tiles[0]->Image_BridgeVertical));
    EXPECT_FALSE(on(&tiles[0]->ResourceIcon->gameObject()));
    EXPECT_EQ(tiles[0]->AdditionalDescription->text, "Home");
    // The bridge picture only.
    EXPECT_FALSE(on(tiles[1]->Image_Ground));
    EXPECT_TRUE(on(tiles[1]->Image_BridgeVertical));
    EXPECT_FALSE(on(tiles[1]->Image_BridgeHorizontal));
    // The completed site's place, although the site is gone: ground and the Wood icon.
    EXPECT_TRUE(on(tiles[2]->Image_Ground));
    EXPECT_TRUE(on(&tiles[2]->ResourceIcon->gameObject()));
    EXPECT_EQ(tiles[2]->ResourceIcon->sprite, &w.wood);
    EXPECT_FALSE(on(tiles[2]->LockedIslandIndicator));
    // The reachable site: the marker and nothing of its place.
    EXPECT_TRUE(on(tiles[3]->LockedIslandIndicator));
    EXPECT_FALSE(on(tiles[3]->Image_Ground));
    EXPECT_FALSE(on(&tiles[3]->ResourceIcon->gameObject()));
    // The marker stands where the place would be: x 20 gives 200 on the panel.
    EXPECT_EQ(tiles[3]->gameObject().getComponent<UIRect>()->anchoredPosition, glm::vec2(200, 0));

    // Once the hidden site's island set is on, its site shows as a marker too; each opening draws
    // every tile once.
    hidden.islandSet->setActive(true);
    // Two openings in a row and one more frame: tiles added without clearing the earlier ones
    // would give more than five.
    w.open();
    w.open();
    runFrame(w.scene, 1.0f / 60);
    EXPECT_EQ(w.tiles().size(), 5u);
    // Counts switched-off children too, which tiles() filters out, so old tiles must have left the
    // container and not merely be hidden.
    EXPECT_EQ(w.map->MapElements->childCount(), 5);
    (void)reachable;
}

TEST(MapOperator, PanelPositionsScaleAndOffsetTheWorldsXAndZ) {
    MapWorld w;
    w.map->scaleFactor = 2;
    w.map->xOffset = 1;
    w.map->yOffset = -1;
    w.map->unlockedFromStart = {w.place("Home", {-4, 7, 2})};
    w.player->transform().setPosition({5, 0, 3});
    w.start();
    w.open();
    // At scale 2 a world unit is 20 panel units, and the offsets 1 and -1 shift by 200 and -200.
    // The player at x 5, z 3 lands at 100 + 200 = 300 and 60 - 200 = -140.
    EXPECT_EQ(w.map->playerPointer->anchoredPosition, glm::vec2(300, -140));
    const auto tiles = w.tiles();
    ASSERT_EQ(tiles.size(), 1u);
    // The same sum for x -4, z 2: -80 + 200 = 120 and 40 - 200 = -160. The height of 7 plays no
    // part.
    EXPECT_EQ(tiles[0]->gameObject().getComponent<UIRect>()->anchoredPosition, glm::vec2(120, -160));
    EXPECT_EQ(tiles[0]->transform().localScale(), glm::vec3(2));
}
