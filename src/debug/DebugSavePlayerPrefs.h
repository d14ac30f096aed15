#pragma once
// A debug button: pushes the preferences store to storage now.
#include "platform/scene/Component.h"

namespace isles {

class DebugSavePlayerPrefs : public Component {
    ISLES_COMPONENT(DebugSavePlayerPrefs)
public:
    void SavePlayerPrefs();

    void operations(Operations& o) override;
};

} // namespace isles
