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
// A build site: a plot of bare earth inside a low timber frame, corner stakes with a rope between
// them, stacked planks and a board on two posts at the back where what it needs and opens is shown.
MeshData buildPlot();
// A plank bridge 11 long (along Z) and 5 wide, deck at the ground's height, posts and rails on both
// sides and piles going down into the sea: what joins one island to the next.
MeshData woodBridge();
// A level gate: two stone pillars under a timber lintel with closed plank doors and a padlock; about
// 4.6 wide, so it closes a bridge's mouth.
MeshData lockedGate();

} // namespace isles::models
