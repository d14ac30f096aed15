#pragma once
// A debug button: erases every saved key. The running scene keeps what it holds in memory until it
// is reloaded; the next start (or reload) is a first launch.
#include "platform/scene/Component.h"

namespace isles {

class DeletePlayerPrefs : public Component {
    ISLES_COMPONENT(DeletePlayerPrefs)
public:
    void Delete();

    void operations(Operations& o) override;
};

} // namespace isles
