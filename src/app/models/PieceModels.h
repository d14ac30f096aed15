#pragma once
// The resource pieces that hop out of deposits and stack on characters. Origins at their centres.
#include <cstdint>

#include "platform/render/MeshData.h"

namespace isles::models {

MeshData logPiece();                       // a short log lying along X
MeshData stoneChunk(std::uint64_t seed = 1); // a small grey lump
MeshData coin();                           // a gold coin standing up, its face towards +Z

} // namespace isles::models
