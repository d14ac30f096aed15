#pragma once
// How a deposit looks and reacts: a squash, a shake and a chips burst on every hit, one progress
// model per remaining hit point, and a springy regrowth.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class ParticleEmitter;

class DepositFeedback : public Component {
    ISLES_COMPONENT(DepositFeedback)
public:
    GameObject* depositModelPivot = nullptr;
    ParticleEmitter* depositPiecesParticle = nullptr;
    // Model k is the look with k hit points left; the last one is the full look.
    std::vector<GameObject*> ProgressModels;

    // `progress` is the remaining hit points.
    void DepositReducingFeedback(int progress);
    void regenerateDeposit();

    void describe(Fields& f) override;
};

} // namespace isles
