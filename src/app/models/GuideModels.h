#pragma once
// Models of the guidance: the pointer arrow.
#include "platform/render/MeshData.h"

namespace isles::models {

// An arrow lying along +Z (its tip at z = 1.15), a shaft and a four-sided head.
MeshData pointerArrow();

} // namespace isles::models
