/*
 * Checks how amounts in the prefs store become a packed row of HUD counters, and how a changed
 * counter bumps. The fixture writes the store first, then builds an inventory of three types and a
 * HUD of four slots. Tests change the store and call UpdateResourcesUI with the changed type,
 * which redraws the row at once. The bump that follows needs frames to play out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "economy/HeldResources.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Counters {
    // The store is declared before the scene, which is built with its address, and so is destroyed
    // after it.
    MemoryPrefsStore prefs;
    Scene scene{"test", Services{.prefs = &prefs}};
    Sprite woodIcon, stoneIcon, coinIcon;
    ResourcesData catalog;
    ResourcesUI* ui = nullptr;
    ObjectBump* bump = nullptr;
    std::vector<GameObject*> slots;

    // The store's amounts are written before the scene starts, as a previous run would leave them.
    explicit Counters(std::vector<std::pair<std::string, int>> saved = {}) {
        for (auto& [type, amount] : saved) prefs.setInt("Resource_" + type, amount);
        catalog.resources = {{"Wood", &woodIcon}, {"Stone", &stoneIcon}, {"Currency", &coinIcon}};

        scene.beginCreation();
        auto* holder = scene.createObject("Catalog")->addComponent<ResourcesHolder>();
        holder->resourcesData = &catalog;
        auto* held = scene.createObject("Player")->addComponent<HeldResources>();
        // The inventory starts at zero on purpose: its list gives the order of the counters, and
        // the amounts shown come from the store.
        for (const char* type : {"Wood", "Stone", "Currency"}) held->resources.push_back({type, 0, true});
        bump = scene.createObject("Bump")->addComponent<ObjectBump>();
        bump->bumpScale = 1.4f;
        bump->bumpTime = 0.3f;
        GameObject* hud = scene.createObject("Counters");
        // One slot more than there are types, so a test can see what happens to a slot no type can
        // reach.
        for (int i = 0; i < 4; ++i) {
            GameObject* slot = scene.createObject("Slot" + std::to_string(i), hud);
            scene.createObject("Frame", slot);
            scene.createObject("Amount", slot)->addComponent<RichTextLabel>();
            // The icon has to be the third child, because shown() reads it as child(2).
            scene.createObject("Icon", slot)->addComponent<UIImage>();
            slots.push_back(slot);
        }
        ui = hud->addComponent<ResourcesUI>();
        ui->ResourceUIs = slots;
        ui->heldResources = held;
        ui->resourcesHolder = holder;
        ui->objectBump = bump;
        scene.endCreation();
        runFrame(scene, kFrame);
    }

    // "text@icon" per visible slot, in slot order; "-" for a hidden one.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (GameObject* s : slots) {
            if (!s->activeSelf()) {
                out.push_back("-");
                continue;
            }
            const Sprite* icon = s->child(2)->getComponent<UIImage>()->sprite;
            // A slot that was never drawn matches none of the sprites and gets "?", so with its
            // empty text it reads "@?".
            const std::string name = icon == &woodIcon ? "Wood" : icon == &stoneIcon ? "Stone" : icon == &coinIcon ? "Coin" : "?";
            out.push_back(s->getComponentInChildren<RichTextLabel>()->text + "@" + name);
        }
        return out;
    }
    float scaleOf(int slot) const { return slots[std::size_t(slot)]->transform().localScale().x; }
};

using Shown = std::vector<std::string>;

} // namespace

TEST(ResourcesUI, AFreshStoreShowsNoCounters) {
    Counters c;
    // Slots beyond the inventory's three types keep the state the scene gave them.
    EXPECT_EQ(c.shown(), (Shown{"-", "-", "-", "@?"}));
}

TEST(ResourcesUI, ShowsSavedAmountsPackedInInventoryOrder) {
    // Saved with Currency first, yet Wood is shown first, as in the inventory. Stone has no amount
    // and takes no slot, so the coins move up into the second.
    Counters c({{"Currency", 12}, {"Wood", 5}});
    EXPECT_EQ(c.shown()[0], "5@Wood");
    EXPECT_EQ(c.shown()[1], "12@Coin");
    EXPECT_EQ(c.shown()[2], "-");
    EXPECT_FLOAT_EQ(c.scaleOf(0), 1.0f);  // the start-up draw bumps nothing
}

TEST(ResourcesUI, TheChangedTypeStaysVisibleAtZeroUntilAnotherTypeChanges) {
    Counters c({{"Wood", 1}, {"Stone", 4}});
    c.prefs.setInt("Resource_Wood", 0);  // the last Wood was sold
    // Wood is the type named in the call, so it keeps its slot at zero and the player sees it run
    // out.
    c.ui->UpdateResourcesUI("Wood");
    EXPECT_EQ(c.shown()[0], "0@Wood");
    EXPECT_EQ(c.shown()[1], "4@Stone");
    EXPECT_FLOAT_EQ(c.scaleOf(0), 1.4f);

    c.prefs.setInt("Resource_Currency", 3);
    // Now Currency is the named type. Wood at zero drops out, Stone moves up to the first slot and
    // the coins take the second.
    c.ui->UpdateResourcesUI("Currency");
    EXPECT_EQ(c.shown()[0], "4@Stone");
    EXPECT_EQ(c.shown()[1], "3@Coin");
    EXPECT_EQ(c.shown()[2], "-");
}

TEST(ResourcesUI, ANegativeAmountShowsOnlyWhileItsTypeIsTheOneUpdated) {
    Counters c({{"Stone", -3}, {"Wood", 2}});
    EXPECT_EQ(c.shown()[0], "2@Wood");
    EXPECT_EQ(c.shown()[1], "-");
    c.ui->UpdateResourcesUI("Stone");
    // Stone comes after Wood in the inventory, so it lands in the second slot, minus sign
    // included.
    EXPECT_EQ(c.shown()[1], "-3@Stone");
}

TEST(ObjectBump, ARepeatedBumpRestartsFromTheBumpScaleAndSettlesAtOne) {
    Counters c({{"Wood", 2}});
    c.ui->UpdateResourcesUI("Wood");
    // Nine frames are 0.15 s, half of the 0.3 s bump.
    for (int i = 0; i < 9; ++i) runFrame(c.scene, kFrame);  // half way back
    const float halfWay = c.scaleOf(0);
    EXPECT_LT(halfWay, 1.4f);
    EXPECT_GT(halfWay, 1.0f);

    c.ui->UpdateResourcesUI("Wood");
    EXPECT_FLOAT_EQ(c.scaleOf(0), 1.4f);
    for (int i = 0; i < 9; ++i) runFrame(c.scene, kFrame);
    // The same nine frames after a restart must give the same scale; a first tween still running
    // would pull it elsewhere.
    EXPECT_FLOAT_EQ(c.scaleOf(0), halfWay);  // the old tween is gone, not stacked
    // Twelve more frames bring the total to 21, or 0.35 s, which is past the end of the bump.
    for (int i = 0; i < 12; ++i) runFrame(c.scene, kFrame);
    EXPECT_FLOAT_EQ(c.scaleOf(0), 1.0f);
}
