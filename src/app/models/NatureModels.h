#pragma once
// Trees and rocks: the deposits of the islands. Origins sit on the ground.
#include <cstdint>

#include "platform/render/MeshData.h"

namespace isles::models {

enum class TreeStyle { Pine, Round, BySeed };

// About 3.5 units tall: a trunk with two or three cone (pine) or ball (round) crowns.
MeshData tree(std::uint64_t seed = 1, TreeStyle style = TreeStyle::BySeed);
// A grey boulder about 1.6 units wide, a jittered icosphere sunk a little into the ground.
MeshData rock(std::uint64_t seed = 1);

} // namespace isles::models
