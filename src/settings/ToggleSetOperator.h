#pragma once
// A settings switch: a click flips the stored "YES"/"NO" under PlayerPrefsName (absent reads as
// "YES") and shows the matching picture. The game's flags follow only when GameSettings next
// applies the settings (the panel closing).
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class ToggleSetOperator : public Component {
    ISLES_COMPONENT(ToggleSetOperator)
public:
    std::string PlayerPrefsName;
    GameObject* ToggleOff = nullptr;
    GameObject* ToggleOn = nullptr;

    void ToggleClicked();

    void onStart() override { refreshPictures(); }
    void operations(Operations& o) override;
    void describe(Fields& f) override;

private:
    std::string stored() const;
    // "YES" shows ToggleOn, "NO" shows ToggleOff; any other value leaves both as they are.
    void refreshPictures();
};

} // namespace isles
