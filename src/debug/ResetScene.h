#pragma once
// Reloads the running scene by its name: at once with reset() or the key "r", or after a 0.5 s fade
// to white with ResetCurrentScene(). The save is untouched, so the reloaded scene starts from it.
#include "platform/scene/Component.h"

namespace isles {

class UIImage;

class ResetScene : public Component {
    ISLES_COMPONENT(ResetScene)
public:
    UIImage* _WhiteScreenFlashTint = nullptr;  // full screen, normally transparent white

    void ResetCurrentScene();
    void reset();

    void onFrame() override;
    void operations(Operations& o) override;
    void describe(Fields& f) override;
};

} // namespace isles
