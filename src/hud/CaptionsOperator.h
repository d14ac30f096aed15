#pragma once
// One pooled floating caption: while shown it rises, fades and then returns itself to the pool.
#include "platform/scene/Component.h"

namespace isles {

class CaptionsOperator : public Component {
    ISLES_COMPONENT(CaptionsOperator)
public:
    bool IsActive = false;  // true while the caption is shown (6 s from its spawn)

    // The show sequence, started by the spawner: fade in, pop from 1.5 to 1, rise 300 units over
    // 4.5 s, fade out from 1 s, and back under the pool at 6 s.
    Sequence LaunchCamptions();

    void describe(Fields& f) override { f("IsActive", IsActive); }
};

} // namespace isles
