/*
 * Answers a touch with a log line first and then the reaction itself, which is skipped when its
 * sound or mover is unset.
 */
#include "gathering/AnimalOperator.h"

#include "gathering/AnimalMove.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/log/NumberText.h"
#include "platform/scene/GameTime.h"

namespace isles {

void AnimalOperator::AnimalPositiveReaction() {
    Log::get().info("Animal POSITIVE reaction " + floatText(time().time));
    if (animalPositiveReactionSound) animalPositiveReactionSound->Play();
}

void AnimalOperator::AnimalNegativeReaction() {
    Log::get().info("Animal NEGATIVE reaction " + floatText(time().time));
    // Restarts the stay timer as well, without waiting for the current stay to end.
    if (animalMove) animalMove->ChooseWaypoint();
}

void AnimalOperator::describe(Fields& f) {
    f("Type", Type);
    f("animalMove", animalMove);
    f("animalPositiveReactionSound", animalPositiveReactionSound);
}

} // namespace isles
