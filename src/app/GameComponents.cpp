#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace isles {

void registerGameComponents(ComponentRegistry& r) {
    r.add<UIRect>();
    r.add<UIImage>();
    r.add<RichTextLabel>();
    registerCoreComponents(r);
    registerEconomyComponents(r);
}

} // namespace isles
