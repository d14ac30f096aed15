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

// What a used-up deposit leaves: a low cut stump with pale end grain and chips around it, and a bed
// of dark gravel with a few broken slabs; both lie flat, far from the size and shape of a piece.
MeshData treeStump(std::uint64_t seed = 1);
MeshData rockRubble(std::uint64_t seed = 1);

// Ground dressing without colliders: a round bush, a patch of flowers, a few pebbles, a tuft of grass.
MeshData bush(std::uint64_t seed = 1);
MeshData flowers(std::uint64_t seed = 1);
MeshData pebbles(std::uint64_t seed = 1);
MeshData grassTuft(std::uint64_t seed = 1);

} // namespace isles::models
