#pragma once
// The developer quality readout ("Quality: N", the screen resolution "W x H @ RHz" and the refresh
// rate) with buttons that set the quality level.
#include "platform/scene/Component.h"

namespace isles {

class RichTextLabel;

class Quality : public Component {
    ISLES_COMPONENT(Quality)
public:
    RichTextLabel* qualityText = nullptr;

    void SetQuality(int qualityValue);

    void onStart() override { rewrite(); }
    void operations(Operations& o) override;
    void describe(Fields& f) override;

private:
    void rewrite();
};

} // namespace isles
