#pragma once
// Packs a flat-shaded mesh for drawing with flat (not interpolated) normal and colour. A flat mesh
// gives every face vertices of its own, so each corner is shaded once per face that touches it;
// packed, faces share the corners they have in common (same position and uv), and each face is
// turned, keeping its winding, so that its last corner (the one GL takes the flat values from)
// carries the face's normal and colour. The picture is the same; the vertex shader runs about a
// third as often.
//
// A mesh with any face whose corners differ in normal or colour (smooth shading, a gradient) is
// not packed: its values must be interpolated.
#include <optional>

#include "platform/render/MeshData.h"

namespace isles {

// The packed mesh: the same faces in the same order, so the sub-mesh ranges stay as they are.
// Empty when the mesh is not flat-shaded.
std::optional<MeshData> packFlatShaded(const MeshData& mesh);

} // namespace isles
