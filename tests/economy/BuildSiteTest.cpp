/*
 * Checks how a build site's remaining needs are keyed, saved, restored and completed. SiteWorld's
 * build() opens the creation batch and leaves it open, so a test can still add components or
 * switch objects off before it calls end(). Saved amounts must be in the store before the first
 * frame, because that is when the setup component builds the identifier and loads the needs. A
 * site with no weighing needs left completes at the end of a frame: its target is switched on,
 * then the site shrinks over half a second and is removed.
 */
#include <gtest/gtest.h>

#include "ExchangerWorld.h"
#include "core/LevelSceneSetup.h"

using namespace isles;
using namespace isles::test;

namespace {

// Counts its object's removals.
struct RemovalCounter : Component {
    ISLES_COMPONENT(RemovalCounter)
public:
    // Tests read this count after the object has been removed, so they rely on the component
    // staying readable once alive() is false.
    int removed = 0;
    void onDestroy() override { ++removed; }
};

// A build site at `at` under "Sites" under the island set `setName`, unlocking its own target, with
// the setup component that restores it.
struct SiteWorld : ExchangerWorld {
    GameObject* islandSet = nullptr;
    GameObject* target = nullptr;
    Point site;
    ExchangerPlayerPrefs* keys = nullptr;
    GathererFinishCheck* finish = nullptr;
    LevelSceneSetup* setup = nullptr;

    void build(std::vector<Entry> needs, glm::vec3 at = {2.5f, 0, -2.5f}, const char* setName = "IslandSet5") {
        begin();
        islandSet = scene.createObject(setName);
        // The extra level matters: the identifier uses the name of the site's grandparent, which
        // is the island set and not this object.
        GameObject* sites = scene.createObject("Sites", islandSet);
        site = point("Site", std::move(needs), false, true, at, sites);
        keys = savedKeys(site);
        target = scene.createObject("NextIslandSet");
        // Starts switched off, so finding it active later shows that the completion ran.
        target->setActive(false);
        finish = completion(site, target);
        setup = scene.createObject("Setup")->addComponent<LevelSceneSetup>();
        setup->objectsDynamicList = lists;
    }
};

} // namespace

TEST(ExchangerPlayerPrefs, TheIdentifierJoinsTheRoundedLocalXAndZAndTheGrandparentsName) {
    const struct {
        glm::vec3 local;
        const char* identifier;
    } cases[] = {
        {{2.5f, 0, -2.5f}, "Exchanger2-2IslandSet5"},    // halves go to the even neighbour
        {{12.4f, 7, -3.5f}, "Exchanger12-4IslandSet5"},  // the height is not used
        {{-0.4f, 0, 3.5f}, "Exchanger04IslandSet5"},     // -0.4 is written 0
        {{1, 0, 23}, "Exchanger123IslandSet5"},          // no separator: x 12, z 3 gives the same
    };
    // The parts are joined without separators: 2.5 and -2.5 give "2" and "-2", so the dash in
    // "Exchanger2-2IslandSet5" is the sign of z.
    for (const auto& c : cases) {
        ExchangerWorld w;
        w.begin();
        GameObject* set = w.scene.createObject("IslandSet5");
        GameObject* sites = w.scene.createObject("Sites", set);
        Point site = w.point("Site", {{"Wood", 1}}, false, true, c.local, sites);
        // The authored identifier is there to be replaced: SetupUniqueIdentifier does not keep a
        // value that is already set.
        ExchangerPlayerPrefs* keys = w.savedKeys(site, "authored");
        w.end();
        keys->SetupUniqueIdentifier();
        EXPECT_EQ(keys->uniqueIdentifier, c.identifier);
    }

    ExchangerWorld w;
    w.begin();
    Point loose = w.point("LooseSite", {{"Wood", 1}}, false, true, {3, 0, 4});  // no grandparent
    ExchangerPlayerPrefs* keys = w.savedKeys(loose);
    w.end();
    keys->SetupUniqueIdentifier();
    // With no grandparent the name part is left out, which leaves the prefix, x 3 and z 4.
    EXPECT_EQ(keys->uniqueIdentifier, "Exchanger34");
}

TEST(ExchangerPlayerPrefs, SavesOneIntPerEntryAndLoadsWithTheCurrentAmountAsDefault) {
    ExchangerWorld w;
    w.begin();
    Point point = w.point("Point", {{"Wood", 6}, {"Stone", 2}}, false, false);
    ExchangerPlayerPrefs* keys = w.savedKeys(point);
    w.end();

    keys->SaveRequiredResources();  // an identifier never built: the bare type strings
    EXPECT_EQ(w.stored("Wood"), 6);
    EXPECT_EQ(w.stored("Stone"), 2);

    // A key is the identifier followed by the type, so this moves the point to new keys.
    // "ExchangerXYStone" is found and gives 9, while "ExchangerXYWood" is absent.
    keys->uniqueIdentifier = "ExchangerXY";
    w.prefs.setInt("ExchangerXYStone", 9);
    keys->LoadRequiredResources();
    EXPECT_EQ(point.amount(0), 6);  // never saved: keeps its amount
    EXPECT_EQ(point.amount(1), 9);
}

TEST(BuildSite, FirstStartKeepsTheAuthoredNeedsAndDoesNotComplete) {
    SiteWorld w;
    w.build({{"Wood", 3}, {"Stone", 2}});
    w.end();
    // A completed site is gone after about 30 frames of 1/60 s, so a site still alive after 40
    // never began to close.
    w.frames(40);

    EXPECT_EQ(w.keys->uniqueIdentifier, "Exchanger2-2IslandSet5");
    EXPECT_EQ(w.site.amount(0), 3);
    EXPECT_EQ(w.site.amount(1), 2);
    EXPECT_FALSE(w.finish->unlocked);
    EXPECT_FALSE(w.target->activeSelf());
    EXPECT_TRUE(w.site.object->alive());
    EXPECT_EQ(w.setup->resourceExchangers, std::vector<ResourceExchanger*>{w.site.exchanger});
}

TEST(BuildSite, SavedZerosCompleteAtTheEndOfTheFirstFrameEvenOnASwitchedOffIslandSet) {
    SiteWorld w;
    // The keys must match the identifier built from the default place (2.5, 0, -2.5) and the
    // default set name, or the authored needs would stay.
    w.prefs.setInt("Exchanger2-2IslandSet5Wood", 0);
    w.prefs.setInt("Exchanger2-2IslandSet5Stone", 0);
    w.build({{"Wood", 3}, {"Stone", 2}});
    // Switched off before the first frame, so the restore and the completion must both reach a
    // site whose parent is inactive.
    w.islandSet->setActive(false);
    auto* removals = w.site.object->addComponent<RemovalCounter>();
    w.end();

    w.frame();
    EXPECT_EQ(w.site.amount(0), 0);
    EXPECT_TRUE(w.finish->unlocked);
    EXPECT_TRUE(w.target->activeSelf());
    EXPECT_EQ(w.site.object->transform().localScale(), glm::vec3(1));  // the shrink starts next frame

    // Half of the 0.5 s shrink, which is 30 frames at 1/60 s.
    w.frames(15);
    const float halfway = w.site.object->transform().localScale().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_TRUE(w.site.object->alive());

    // 15 + 16 = 31 frames, one more than the shrink needs, so rounding in the summed frame times
    // does not matter.
    w.frames(16);  // 0.5 s after the completion
    EXPECT_FALSE(w.site.object->alive());
    EXPECT_EQ(removals->removed, 1);
    EXPECT_TRUE(w.finish->unlocked);  // still readable for the map
}

TEST(BuildSite, NonWeighingNeedsNeverHoldBackCompletion) {
    SiteWorld w;
    w.prefs.setInt("Exchanger2-2IslandSet5Wood", 0);
    // The coins do not weigh and have no saved value, so 40 are still needed when the site
    // completes on its wood alone.
    w.build({{"Wood", 3}, {"Currency", 40, false}});
    w.end();
    w.frame();
    EXPECT_EQ(w.site.amount(1), 40);
    EXPECT_TRUE(w.finish->unlocked);
}

TEST(BuildSite, RenamingTheIslandSetOrMovingTheSiteLosesItsSavedNeeds) {
    const struct {
        const char* name;
        const char* setName;
        glm::vec3 at;
        int wood;
    } cases[] = {
        {"as saved", "IslandSet5", {2.5f, 0, -2.5f}, 1},
        {"renamed grandparent", "IslandSet5b", {2.5f, 0, -2.5f}, 3},
        {"moved to a new rounded x", "IslandSet5", {3.6f, 0, -2.5f}, 3},
        {"moved within the rounding", "IslandSet5", {1.6f, 0, -2.4f}, 1},
    };
    // Moving x from 2.5 to 3.6 rounds to 4, so the key starts with "Exchanger4-2", nothing is
    // found and the authored 3 stays. With 1.6 and -2.4 the parts are still 2 and -2, so the saved
    // 1 is loaded.
    for (const auto& c : cases) {
        SiteWorld w;
        w.prefs.setInt("Exchanger2-2IslandSet5Wood", 1);
        w.build({{"Wood", 3}}, c.at, c.setName);
        w.end();
        w.frame();
        EXPECT_EQ(w.site.amount(0), c.wood) << c.name;
    }
}

TEST(BuildSite, StoragesAndConvertersAreNotRestored) {
    ExchangerWorld w;
    // Zeros are stored under the very keys these points would read with their present identifiers,
    // so amounts of 7 and 5 afterwards show that neither point was loaded.
    w.prefs.setInt("StorageWood", 0);
    w.prefs.setInt("Wood", 0);
    w.begin();
    Point storage = w.point("Storage", {{"Wood", 7}}, false, false);
    ExchangerPlayerPrefs* keys = w.savedKeys(storage, "Storage");
    Point loose = w.point("ConverterOutput", {{"Wood", 5}}, true, false);
    w.savedKeys(loose);
    w.scene.createObject("Setup")->addComponent<LevelSceneSetup>()->objectsDynamicList = w.lists;
    w.end();
    w.frame();
    EXPECT_EQ(keys->uniqueIdentifier, "Storage");
    EXPECT_EQ(storage.amount(0), 7);
    EXPECT_EQ(loose.amount(0), 5);
}

TEST(BuildSite, ACompletionTestWhileClosingRestartsTheShrinkAndRemovesTheSiteOnce) {
    SiteWorld w;
    w.build({{"Wood", 1}});
    Character player = w.player({{"Wood", 5}}, {2.5f, 0, -2.5f});
    auto* removals = w.site.object->addComponent<RemovalCounter>();
    // The player stands on the site, so a running detector would hand over wood by itself and blur
    // the counts below.
    w.site.detector->setEnabled(false);
    w.end();
    w.frame();

    w.site.exchanger->ExchangeResource(*player.held);
    w.frame();
    ASSERT_TRUE(w.finish->unlocked);
    // Uses up 10 of the 30 shrink frames, so the first shrink has about 20 left.
    w.frames(10);
    const float shrinking = w.site.object->transform().localScale().x;

    w.site.exchanger->ExchangeResource(*player.held);  // nothing needed: no unit and no new test
    // Check() is a sequence that some component has to run. The counter on a separate object acts
    // as its host, so the removal of the site cannot stop it.
    w.scene.createObject("Host")->addComponent<RemovalCounter>()->startSequence(w.finish->Check());
    w.frame();
    // With the frame before it this makes 21 frames, which would have finished the first shrink.
    // The site still being alive shows that the second test started a new half second.
    w.frames(20);  // more than the first shrink had left
    EXPECT_TRUE(w.site.object->alive());
    EXPECT_LT(w.site.object->transform().localScale().x, shrinking);
    // 20 + 12 = 32 frames since the restart, past the 30 it needs. The count of 1 shows that the
    // replaced shrink did not remove the site as well.
    w.frames(12);
    EXPECT_FALSE(w.site.object->alive());
    EXPECT_EQ(removals->removed, 1);
    EXPECT_EQ(player.held->GetResourceAmount("Wood"), 4);
}
