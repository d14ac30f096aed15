/*
 * Moves units between a character's inventory and a point's list. ExchangeResource searches for
 * the first pair of entries of the same type that can move something and passes it to the player
 * or the worker branch, which changes both amounts before it starts any effect. Labels, icons and
 * models are not touched there: a sequence rewrites them from the amounts at the end of the frame,
 * so the list stays the one source of what is shown. Both branches rely on ExchangeResource having
 * checked requiredResources.
 */
#include "economy/ResourceExchanger.h"

#include "core/ObjectsManager.h"
#include "core/ResourcesHolder.h"
#include "core/Rounding.h"
#include "economy/BackpackOperator.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/GathererFinishCheck.h"
#include "economy/PlayerLevel.h"
#include "hud/ManyResourcesCaption.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "pickups/ResourcesTransferFeedback.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

namespace isles {

namespace {

// The backpack counts every weighing entry of the character, whatever type is being exchanged. A
// character without a backpack takes nothing.
bool backpackFull(const GameObject& character) {
    const BackpackOperator* backpack = character.getComponent<BackpackOperator>();
    return !backpack || backpack->BackpackCapacityCheck();
}

} // namespace

void ResourceExchanger::onStart() {
    // With a registry, its values replace whatever scene data set, null ones included; without
    // one, the scene data values stay.
    if (ObjectsManager* registry = ObjectsManager::instance) {
        resourcesUI = registry->resourcesUI;
        resourcesHolder = registry->resourcesHolder;
        objectBump = registry->objectBump;
        resourcesTransferFeedback = registry->resourcesTransferFeedback;
        manyResourcesCaption = registry->manyResourcesCaption;
        playerLevel = registry->playerLevel;
    }
    reportMissingSceneData();
    // Waits for the end of the frame, so amounts that other components change during this frame's
    // start are shown too.
    startSequence(UpdateReceiverAmountFeedbacks(""));
}

void ResourceExchanger::ExchangeResource(HeldResources& heldResources) {
    if (!requiredResources) return;  // reported at start
    const bool isPlayer = heldResources.isPlayer();
    bool done = false;
    // Priority: the point's list first, then the character's list.
    for (Required& r : requiredResources->resources) {
        for (Held& h : heldResources.resources) {
            // An amount of 0 must pass: a player holding none can still take from a source, and a
            // worker can deliver into an entry at 0. A pair that moves nothing leaves done false,
            // so an empty source entry does not block the entries after it.
            if (done || h.Type != r.Type || h.amount < 0 || r.amount < 0) continue;
            done = isPlayer ? exchangeWithPlayer(heldResources, h, r) : deliverFromWorker(heldResources, h, r);
        }
    }
    if (receiverPlayerPrefs) receiverPlayerPrefs->SaveRequiredResources();
}

// The references h and r point into the two lists, so the build site step sees what AddResource
// did to h.amount in the source step. The result tells ExchangeResource whether to stop searching.
bool ResourceExchanger::exchangeWithPlayer(HeldResources& heldResources, Held& h, Required& r) {
    GameObject& character = heldResources.gameObject();
    bool moved = false;

    // Source.
    if (isExchanger && !backpackFull(character) && r.amount >= 1) {
        heldResources.AddResource(h.Type, +1);
        r.amount -= 1;
        transfer(h.Type, resourcesReceiverPivot, &character);
        playExchangeFeedback();
        if (manyResourcesCaption)
            manyResourcesCaption->AddAmountToManyResourcesCaption(1, h.Type, character.transform().position());
        if (playerLevel) playerLevel->AddXP();
        moved = true;
    }

    // Build site: on the amounts as the source step left them.
    if (isGatherer && h.amount > 0 && r.amount > 0) {
        // On a point with both flags, r.amount 1 is already 0 after the source step and this step
        // is skipped; with 2, both steps run and the entry ends at 0.
        heldResources.AddResource(h.Type, -1);
        r.amount -= 1;
        transfer(h.Type, &character, resourcesReceiverPivot);
        // The test runs at the end of the frame, so it reads the sum after this decrement and any
        // others made in the same frame.
        if (gathererFinishCheck) startSequence(gathererFinishCheck->Check());
        playExchangeFeedback();
        moved = true;
    }

    if (!moved) return false;
    // Placed after both steps, so a take and a give on one entry share a single refresh.
    startSequence(UpdateReceiverAmountFeedbacks(r.Type));
    if (resourcesUI) resourcesUI->UpdateResourcesUI(h.Type);
    return true;
}

// Workers only deliver, limited by the point's capacity; no sound, pulse, caption, experience or
// HUD refresh. A full point turns every pair away.
bool ResourceExchanger::deliverFromWorker(HeldResources& heldResources, Held& h, Required& r) {
    // Only weighing entries fill the point, yet a full one refuses the other types as well. At
    // capacity 10, a total of 9 still accepts a unit.
    if (requiredResources->CapacityCheck() || h.amount < 1) return false;
    heldResources.AddResource(h.Type, -1);
    r.amount = addSaturated(r.amount, 1);
    transfer(h.Type, &heldResources.gameObject(), resourcesReceiverPivot);
    startSequence(UpdateReceiverAmountFeedbacks(r.Type));
    return true;
}

// Purely visual: callers have already changed both amounts, so a missing service loses no units.
void ResourceExchanger::transfer(const std::string& Type, GameObject* from, GameObject* to) {
    if (resourcesTransferFeedback) resourcesTransferFeedback->TransferResource(Type, from, to);
}

void ResourceExchanger::playExchangeFeedback() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(kExchangeSound);
    if (VibrationsOperator::instance) VibrationsOperator::instance->Vibrate(kExchangeVibration);
}

// Type is taken by value because the sequence resumes after its caller has returned, when a
// reference could dangle.
Sequence ResourceExchanger::UpdateReceiverAmountFeedbacks(std::string Type) {
    co_await endOfFrame();  // every change of the frame shows at once
    if (!requiredResources) co_return;
    for (const Required& r : requiredResources->resources) {
        ExchangerAmountFeedback* feedback = r.receiverAmountFeedback;
        if (!feedback) continue;  // reported at start
        if (RichTextLabel* label = feedback->amount) {
            std::string text = textF0(r.amount);
            // For amount 4, capacity 20 and font size 30 the label reads 4/20, with the "/20" at
            // size 24. The size is computed from the label's own fontSize, which is not changed
            // here, so repeated refreshes do not shrink it further.
            if (showCapacityOnFeedback) {
                // The capacity follows at 80 % of the label's size.
                text += "<size=" + textF1(label->fontSize * 0.8f) + ">/" + textF0(requiredResources->capacity) + "</size>";
            }
            label->setText(std::move(text));
            // Only the entry that changed bumps, although every label is rewritten.
            if (Type == r.Type && objectBump) objectBump->Bump(label->transform());
        }
        // Independent of the label, so an entry without one still gets its picture.
        if (feedback->icon && resourcesHolder) feedback->icon->sprite = resourcesHolder->GetResourceIcon(r.Type);
    }
    // Runs once after the loop, since the call covers all types.
    if (exchangerResourceFeedback) exchangerResourceFeedback->UpdateExchangerResourceFeedback();
}

// Scene-data errors that would otherwise only show as a label that never changes.
void ResourceExchanger::reportMissingSceneData() const {
    const std::string where = "ResourceExchanger on " + gameObject().path();
    if (!requiredResources) {
        Log::get().error(where + ": requiredResources is not set; it exchanges nothing");
        return;
    }
    const auto& entries = requiredResources->resources;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ExchangerAmountFeedback* feedback = entries[i].receiverAmountFeedback;
        if (feedback && feedback->amount && feedback->icon) continue;
        // Names the first missing part only, testing the feedback before its members. An entry
        // lacking both label and icon is reported for the label.
        const char* missing = !feedback ? "receiverAmountFeedback" : !feedback->amount ? "receiverAmountFeedback.amount"
                                                                                      : "receiverAmountFeedback.icon";
        Log::get().error(where + ": resources[" + std::to_string(i) + "] (\"" + entries[i].Type + "\") has no " +
                         missing + "; its display is skipped");
    }
}

void ResourceExchanger::describe(Fields& f) {
    f("isExchanger", isExchanger);
    f("isGatherer", isGatherer);
    f("requiredResources", requiredResources);
    f("receiverPlayerPrefs", receiverPlayerPrefs);
    f("gathererFinishCheck", gathererFinishCheck);
    f("resourcesReceiverPivot", resourcesReceiverPivot);
    f("resourcesUI", resourcesUI);
    f("resourcesHolder", resourcesHolder);
    f("objectBump", objectBump);
    f("resourcesTransferFeedback", resourcesTransferFeedback);
    f("showCapacityOnFeedback", showCapacityOnFeedback);
    f("manyResourcesCaption", manyResourcesCaption);
    f("playerLevel", playerLevel);
    f("exchangerResourceFeedback", exchangerResourceFeedback);
}

} // namespace isles
