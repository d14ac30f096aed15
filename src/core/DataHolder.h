#pragma once
// Points at the gameplay ranges. Readers find the first DataHolder before their first frame and copy
// the range they need.
#include "core/PlayerSettingsData.h"
#include "platform/scene/Component.h"

namespace isles {

class DataHolder : public Component {
    ISLES_COMPONENT(DataHolder)
public:
    PlayerSettingsData* playerSettingsData = nullptr;

    void describe(Fields& f) override { f("playerSettingsData", playerSettingsData); }
};

} // namespace isles
