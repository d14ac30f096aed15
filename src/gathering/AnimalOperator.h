#pragma once
// An animal's reactions: a happy sound when it gives its pieces, and a turn to a fresh waypoint when
// it is touched while refilling. Both write a log line with the game time.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class AnimalMove;
class AudioSource;

class AnimalOperator : public Component {
    ISLES_COMPONENT(AnimalOperator)
public:
    std::string Type;  // the resource type it gives
    AnimalMove* animalMove = nullptr;
    AudioSource* animalPositiveReactionSound = nullptr;

    // Plays the sound whatever the sound switch says.
    void AnimalPositiveReaction();
    void AnimalNegativeReaction();

    void describe(Fields& f) override;
};

} // namespace isles
