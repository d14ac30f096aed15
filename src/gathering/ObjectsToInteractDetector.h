#pragma once
// A character's search for live deposits within the action range, every frame: while one is there
// the character swings, shows the tool for the deposit type and faces a deposit (the player only
// while no finger is on the screen).
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class CurrentTools;
class DepositOperator;
class DepositReducing;
class IsPlayerCheck;
class MovePlayer;
class ObjectsDynamicListProximityCheck;
class ShowTool;

class ObjectsToInteractDetector : public Component {
    ISLES_COMPONENT(ObjectsToInteractDetector)
public:
    float objectDetectionRadius = 0;  // the action range, copied before the first frame
    DepositReducing* depositReducing = nullptr;
    MovePlayer* movePlayer = nullptr;
    float TimeToReduce = 0;           // detection runs only once the game clock is past it
    std::string detectedDepositType;  // the type of the last deposit of the latest query
    ShowTool* showTool = nullptr;
    CurrentTools* currentTools = nullptr;
    IsPlayerCheck* isPlayerCheck = nullptr;
    ObjectsDynamicListProximityCheck* objectsDynamicListProximityCheck = nullptr;
    bool resourceDetected = false;    // a live deposit is in range

    void DetectObjects();

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    std::vector<DepositOperator*> inRange_;  // kept between frames so detection allocates nothing
};

} // namespace isles
