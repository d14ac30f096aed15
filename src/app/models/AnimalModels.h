#pragma once
// The farm: animals that wander the islands and the wheat of the fields. Origins sit on the ground
// and the animals face +Z.
#include "platform/render/MeshData.h"

namespace isles::models {

// A woolly white sheep about 1.1 units long, with a dark face and legs.
MeshData sheep();
// A black-and-white cow about 1.8 units long, with horns and a pink muzzle.
MeshData cow();
// A small white hen about 0.6 units tall, with a red comb and a yellow beak.
MeshData chicken();
// One wheat stalk about 1 unit tall with its golden ear.
MeshData wheatStalk();
// The tilled soil of a field, 4 x 4 units, a little above the grass.
MeshData fieldSoil();
// The field's windmill: a white tower about 3.4 units tall with a red cap; its sails are apart.
MeshData windmillTower();
// Four sails about 3 units across turning about the model's own up axis (the hub at the origin).
MeshData windmillSails();

} // namespace isles::models
