#pragma once
// Dust at the feet: the emitter runs at its authored rate while the body moves, and at 0 otherwise.
#include "platform/scene/Component.h"

namespace isles {

class MovePlayer;
class ParticleEmitter;

class StompingParticle : public Component {
    ISLES_COMPONENT(StompingParticle)
public:
    ParticleEmitter* stompingParticle = nullptr;
    MovePlayer* movePlayer = nullptr;
    float emissionRate = 0;  // read from the emitter before the first frame

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
