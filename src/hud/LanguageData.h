#pragma once
// The texts of the HUD in one language. The shop's labels are written from it at start; the level
// and storage-full texts are carried for the scene's own labels.
#include <string>

#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class LanguageData : public Asset {
    ISLES_ASSET(LanguageData)
public:
    std::string _LEVEL;
    std::string _SELL_ITEMS;
    std::string _SELL;
    std::string _SELL_ALL;
    std::string _STORAGE_IS_FULL;

    void describe(Fields& f) override {
        f("_LEVEL", _LEVEL);
        f("_SELL_ITEMS", _SELL_ITEMS);
        f("_SELL", _SELL);
        f("_SELL_ALL", _SELL_ALL);
        f("_STORAGE_IS_FULL", _STORAGE_IS_FULL);
    }
};

} // namespace isles
