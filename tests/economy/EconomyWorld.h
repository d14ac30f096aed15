#pragma once
// A small scene with a player (inventory, store adapter, backpack) and the HUD backpack bar, or a
// worker without a bar, over an in-memory preferences store.
#include <string>
#include <vector>

#include "../support/Characters.h"
#include "../support/TestWorld.h"
#include "economy/BackpackData.h"
#include "economy/BackpackUI.h"
#include "economy/HeldResources.h"
#include "economy/pulsingObject.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles::test {

inline const glm::vec4 kFullColor{1, 0, 0, 1};
inline const glm::vec4 kDefaultColor{0, 1, 0, 1};

struct EconomyWorld : TestWorld {
    BackpackData backpackData;
    BackpackUI* bar = nullptr;
    RichTextLabel* label = nullptr;
    UIImage* fill = nullptr;
    pulsingObject* pulse = nullptr;

    EconomyWorld() { backpackData.capacity = 20; }

    // Objects are made in one creation batch; call start() to run the first frame.
    void hud() {
        GameObject* o = scene.createObject("BackpackBar");
        label = o->addComponent<RichTextLabel>();
        label->text = "untouched";
        fill = o->addComponent<UIImage>();
        pulse = o->addComponent<pulsingObject>();
        pulse->setEnabled(false);
        bar = o->addComponent<BackpackUI>();
        bar->backpackUItext = label;
        bar->backpackpProgressbar = fill;
        bar->backpackFullColor = kFullColor;
        bar->defaultFontColor = kDefaultColor;
        bar->_pulsingObject = pulse;
    }

    Character character(const char* name, bool isPlayer, std::vector<HeldResources::Resources> entries) {
        Character c = makeCharacter(scene.createObject(name), isPlayer, std::move(entries), &backpackData);
        if (isPlayer) c.backpack->backpackUI = bar;
        return c;
    }

    // The usual scene: the HUD bar and a player holding Wood, Stone and non-weighing coins.
    Character player(std::vector<HeldResources::Resources> entries = {
                         {"Wood", 0, true}, {"Stone", 0, true}, {"Currency", 0, false}}) {
        begin();
        hud();
        Character p = character("Player", true, std::move(entries));
        end();
        return p;
    }
};

} // namespace isles::test
