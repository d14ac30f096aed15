/*
 * Keeps no copy of the switch state: each click and each redraw reads the preferences again, so
 * the stored text alone decides what is shown.
 */
#include "settings/ToggleSetOperator.h"

#include "core/SavedKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"

namespace isles {

std::string ToggleSetOperator::stored() const {
    const PrefsStore* prefs = services().prefs;
    // Without a preferences store the default stands in, so the pictures can still be set.
    return prefs ? prefs->getString(PlayerPrefsName, SavedKeys::kToggleDefault) : SavedKeys::kToggleDefault;
}

void ToggleSetOperator::ToggleClicked() {
    // Only a stored "YES" turns into "NO"; any other text becomes "YES", which brings an
    // unexpected value back into the valid pair.
    if (PrefsStore* prefs = services().prefs)
        prefs->setString(PlayerPrefsName, stored() == SavedKeys::kYes ? SavedKeys::kNo : SavedKeys::kYes);
    refreshPictures();
}

void ToggleSetOperator::refreshPictures() {
    const std::string value = stored();
    if (value != SavedKeys::kYes && value != SavedKeys::kNo) return;
    const bool on = value == SavedKeys::kYes;
    if (ToggleOn) ToggleOn->setActive(on);
    if (ToggleOff) ToggleOff->setActive(!on);
}

void ToggleSetOperator::operations(Operations& o) { o("ToggleClicked", [this] { ToggleClicked(); }); }

void ToggleSetOperator::describe(Fields& f) {
    f("PlayerPrefsName", PlayerPrefsName);
    f("ToggleOff", ToggleOff);
    f("ToggleOn", ToggleOn);
}

} // namespace isles
