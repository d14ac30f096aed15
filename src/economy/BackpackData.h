#pragma once
// A backpack's size: the most weighing units a character carries. Must be positive.
#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class BackpackData : public Asset {
    ISLES_ASSET(BackpackData)
public:
    int capacity = 0;

    void describe(Fields& f) override { f("capacity", capacity); }
};

} // namespace isles
