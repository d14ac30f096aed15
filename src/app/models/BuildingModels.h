#pragma once
// Buildings of the islands, about 4 x 4 units on the ground, origin at the ground centre,
// front towards -Z (towards a camera that looks along +Z).
#include "platform/render/MeshData.h"

namespace isles::models {

MeshData sawmill();     // a wooden shed with a red roof, a saw table and a big blade
MeshData stoneMine();   // a rock mound with a timbered entrance and a cart
MeshData marketStall(); // the converter: a counter under a striped awning, coins on top
MeshData storage();     // a shed with crates
MeshData buildSite();   // a signpost: a board on a post, with stakes marking the plot

} // namespace isles::models
