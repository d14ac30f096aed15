#pragma once
// Keeps an exchange point's amounts in the preferences store: one int per entry under
// uniqueIdentifier + Type. A build site's identifier is built from its place in the scene (its
// rounded local x and z and the name of the object two levels above), so it stays the same from
// one start to the next; other points keep the identifier scene data gave (empty by default) and
// never read their keys back. Needs services().prefs.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class RequiredResources;

class ExchangerPlayerPrefs : public Component {
    ISLES_COMPONENT(ExchangerPlayerPrefs)
public:
    std::string uniqueIdentifier;
    RequiredResources* requiredResources = nullptr;

    // "Exchanger" + nearest(local x) + nearest(local z) + the grandparent's name ("" without one).
    void SetupUniqueIdentifier();
    // Every entry's amount := its stored value, the current amount when never saved.
    void LoadRequiredResources();
    // Writes every entry's amount.
    void SaveRequiredResources();

    void describe(Fields& f) override;
};

} // namespace isles
