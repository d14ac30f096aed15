/*
 * Switches an emitter between its starting rate and zero by MovePlayer's isMoving. The rate has to
 * be read in onStart, because onFrame may overwrite it with zero.
 */
#include "player/StompingParticle.h"

#include "platform/sceneview/ParticleEmitter.h"
#include "player/MovePlayer.h"

namespace isles {

void StompingParticle::onStart() { emissionRate = stompingParticle->currentEmissionRate(); }

void StompingParticle::onFrame() { stompingParticle->setEmissionRate(movePlayer->isMoving ? emissionRate : 0.0f); }

void StompingParticle::describe(Fields& f) {
    f("stompingParticle", stompingParticle);
    f("movePlayer", movePlayer);
    f("emissionRate", emissionRate);
}

} // namespace isles
