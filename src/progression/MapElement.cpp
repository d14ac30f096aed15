/*
 * Registers the tile's picture references by name; the map's checkData looks for the names in
 * kPictureFields in the template, so both lists must agree.
 */
#include "progression/MapElement.h"

#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

void MapElement::describe(Fields& f) {
    f("Image_Ground", Image_Ground);
    f("Image_BridgeHorizontal", Image_BridgeHorizontal);
    f("Image_BridgeVertical", Image_BridgeVertical);
    f("ResourceIcon", ResourceIcon);
    f("AdditionalDescription", AdditionalDescription);
    f("LockedIslandIndicator", LockedIslandIndicator);
}

} // namespace isles
