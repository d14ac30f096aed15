#pragma once
// A harvestable object (a tree, a rock): whole-number hit points that the characters' tools take
// away, one flying piece per point removed; at 0 it goes dormant for `regenerationTime` game seconds
// and then regrows at full points. Its object carries the tag "Deposit" and a capsule collider,
// switched off while dormant.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class AudioSettings;
class AudioSource;
class CapsuleCollider;
class CurrentTools;
class DepositFeedback;
class DepositRegenerationProgression;
class GameObject;
class ResourceFromPoolGetter;

class DepositOperator : public Component {
    ISLES_COMPONENT(DepositOperator)
public:
    std::string Type;                  // the resource type it yields
    int depositHP = 0;                 // current points; the authored value is the full count
    int depositHPatStart = 0;          // the full count, copied before the first frame
    float regenerationTime = 0;        // seconds of game time spent dormant
    DepositFeedback* depositFeedback = nullptr;
    ResourceFromPoolGetter* resourcesSpawner = nullptr;
    AudioSource* soundClip = nullptr;  // the hit sound; may be unset
    AudioSettings* audioSettings = nullptr;
    DepositRegenerationProgression* depositRegenerationProgression = nullptr;  // set by the indicator
    bool depositIsActive = true;       // false while dormant
    float timeToRegenerateDeposit = 0; // game time of the regrowth
    float UIregenerationProgression = 0;
    CapsuleCollider* capsuleCollider = nullptr;
    GameObject* islandSet = nullptr;   // the nearest unlockable island set at or above the deposit

    // One hit with the striking character's tools; only the player's hits pulse the device.
    void ReduceThisDeposit(CurrentTools* currentTools, bool reducedByPlayer);

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    void StartDepositRegeneration();
    void RegenerateDeposit();
};

} // namespace isles
