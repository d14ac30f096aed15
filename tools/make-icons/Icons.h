#pragma once
// The game's icon set: each icon is a name, a size in pixels and a painter in design units
// (128 across the shorter side).
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace icons {

struct Icon {
    std::string name;
    int width;
    int height;
    std::function<void(Pen&)> paint;
};

const std::vector<Icon>& allIcons();

} // namespace icons
