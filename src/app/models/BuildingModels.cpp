/*
 * Builds fixed meshes out of boxes, prisms, wedges and jittered spheres, with small finished
 * pieces such as logs and coins merged in. Each public function fills its own local MeshBuilder
 * and returns what build() gives, so no state passes between calls and their order is free. The
 * numbers are tied together by hand: a part that rests on another repeats the other's top as its
 * own y, so resizing a part means moving what stands on or against it.
 */
#include "app/models/BuildingModels.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "app/models/Palette.h"
#include "app/models/PieceModels.h"

namespace isles::models {
namespace {

// The unnamed namespace keeps this helper local to the file, so the same name in the character and
// nature models does not clash at link time.
glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// The rotation applies before the move, so a part turns about p itself. Ninety degrees about X
// sends +Y to +Z and +Z to -Y, which is how upright prisms become wheels and discs below.
glm::mat4 turned(const glm::vec3& p, float degrees, const glm::vec3& axis = {0, 1, 0}) {
    return glm::rotate(at(p), glm::radians(degrees), axis);
}

// A box whose bottom rests at p.
void block(MeshBuilder& b, const glm::vec3& p, const glm::vec3& size, const glm::vec4& color) {
    b.box(at(p + glm::vec3(0, size.y * 0.5f, 0)), size, color);
}

// The frame is the leftmost factor, so box and band turn together and the crate stands on the
// frame's origin. The band is 4% wider than the box to keep its faces clear of the crate's: at
// size 0.7 it stands 0.014 proud on each side.
void crate(MeshBuilder& b, const glm::mat4& frame, float size) {
    b.box(frame * at({0, size * 0.5f, 0}), glm::vec3(size), palette::kPlank);
    // Darker bands around the crate.
    b.box(frame * at({0, size * 0.5f, 0}), {size * 1.04f, size * 0.18f, size * 1.04f}, palette::kPlankDark);
}

} // namespace

MeshData sawmill() {
    MeshBuilder b;
    block(b, {0, 0, 0}, {4.0f, 0.25f, 3.4f}, palette::kPlankDark);       // floor
    block(b, {0, 0.25f, 1.4f}, {3.8f, 1.9f, 0.2f}, palette::kPlank);      // back wall
    // The side walls span z -1.3 to 1.3 and end at the inner face of the back wall; the front
    // stays open between the posts.
    for (float x : {-1.8f, 1.8f}) {
        block(b, {x, 0.25f, -1.5f}, {0.22f, 1.9f, 0.22f}, palette::kPlankDark); // front posts
        block(b, {x, 0.25f, 0.0f}, {0.2f, 1.9f, 2.6f}, palette::kPlank);      // side walls
    }
    // The quarter turn swaps the wedge's x and z sizes, so the roof covers 4.4 along x and 3.8
    // along z, the same footprint as the eaves. It sits at 2.15, the top of the walls (0.25 +
    // 1.9).
    b.wedge(turned({0, 2.15f, 0}, 90.0f), {3.8f, 1.1f, 4.4f}, palette::kRoof, palette::kRoofDark);
    block(b, {0, 2.1f, 0}, {4.4f, 0.08f, 3.8f}, palette::kRoofDark); // eaves
    // Saw table with a log and the blade standing in it.
    block(b, {0, 0.25f, -0.6f}, {2.6f, 0.55f, 0.8f}, palette::kPlank);
    // The scale is applied in the log's own frame before the move, so it stretches the log without
    // shifting its position.
    b.append(logPiece(), glm::scale(at({-0.7f, 0.95f, -0.6f}), glm::vec3(2.2f, 1.2f, 1.2f)));
    // The disc runs from z -0.63 to -0.57, centred on the table at -0.6. Its lowest point is 1.15
    // - 0.55 = 0.6, below the table top at 0.8, so the blade looks sunk into the table.
    b.prism(turned({0.5f, 1.15f, -0.63f}, 90.0f, {1, 0, 0}), 14, 0.55f, 0.55f, 0.06f, palette::kMetal,
            palette::rgb(0.85f, 0.87f, 0.9f));
    // The hub is 0.14 long against the blade's 0.06, so it shows 0.04 on both faces.
    b.prism(turned({0.5f, 1.15f, -0.67f}, 90.0f, {1, 0, 0}), 6, 0.1f, 0.1f, 0.14f, palette::kDark, palette::kDark);
    return b.build();
}

MeshData stoneMine() {
    MeshBuilder b;
    // The centre lies near the ground, so the lower part of the mound is buried and about 1.55
    // units show. The constant 5, like the 9 below, is the jitter seed and keeps the shape the
    // same on each call.
    b.icosphere(glm::scale(at({0, 0.2f, 0.4f}), glm::vec3(2.1f, 1.35f, 1.6f)), 1, 1.0f, palette::kStone, 0.12f, 5,
                0.07f);
    b.icosphere(glm::scale(at({1.4f, 0.1f, 0.9f}), glm::vec3(1.0f, 0.8f, 1.0f)), 1, 0.8f, palette::kStoneDark, 0.15f,
                9, 0.06f);
    // Entrance: a dark opening framed by two posts and a lintel.
    block(b, {0, 0, -1.0f}, {1.1f, 1.3f, 0.5f}, palette::kDark);
    // The inner faces of the posts are at x = 0.55 either side, just where the 1.1 wide opening
    // ends, and their tops at 1.45 carry the lintel.
    for (float x : {-0.65f, 0.65f}) block(b, {x, 0, -1.3f}, {0.2f, 1.45f, 0.2f}, palette::kPlankDark);
    block(b, {0, 1.45f, -1.3f}, {1.6f, 0.2f, 0.26f}, palette::kPlank);
    // A cart with stones in front.
    block(b, {-1.5f, 0.15f, -1.6f}, {0.9f, 0.45f, 0.6f}, palette::kPlankDark);
    for (float x : {-1.8f, -1.2f}) {
        // One prism serves as the pair of wheels on an axle line: it runs from z -1.95 to -1.25
        // and sticks out 0.05 beyond each side of the cart.
        b.prism(turned({x, 0.17f, -1.95f}, 90.0f, {1, 0, 0}), 8, 0.17f, 0.17f, 0.7f, palette::kDark, palette::kDark);
    }
    b.append(stoneChunk(3), at({-1.65f, 0.7f, -1.6f}));
    b.append(stoneChunk(4), at({-1.35f, 0.72f, -1.55f}));
    return b.build();
}

MeshData marketStall() {
    MeshBuilder b;
    block(b, {0, 0, 0}, {3.0f, 0.9f, 1.2f}, palette::kPlank);           // counter
    block(b, {0, 0.9f, 0}, {3.2f, 0.1f, 1.4f}, palette::kPlankDark);     // counter top
    for (float x : {-1.5f, 1.5f}) {
        for (float z : {-0.6f, 0.9f}) block(b, {x, 0, z}, {0.14f, 2.3f, 0.14f}, palette::kPlankDark);
    }
    // A striped awning sloping down to the front.
    const int stripes = 7;
    // Seven strips share 3.6 units, about 0.514 each, with centres from -1.543 to 1.543. An odd
    // count gives both ends the roof colour.
    const float width = 3.6f / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -1.8f + width * (float(i) + 0.5f);
        // A negative angle about X lifts the +Z end and lowers the -Z end, by about 0.24 each from
        // the middle of the strip.
        const glm::mat4 strip = turned({x, 2.35f, 0.15f}, -14.0f, {1, 0, 0});
        b.box(strip, {width, 0.06f, 2.0f}, i % 2 == 0 ? palette::kRoof : palette::kCloth);
    }
    // Coins on the counter.
    for (int i = 0; i < 3; ++i) {
        const glm::mat4 flat = turned({-0.6f + 0.5f * float(i), 1.0f + 0.0f, -0.1f}, 90.0f, {1, 0, 0});
        // After the quarter turn local -Z points up, so the -0.03 offset raises the coin 0.03
        // above the counter top at y = 1.0.
        b.append(coin(), flat * at({0, 0, -0.03f}));
    }
    block(b, {0.9f, 0.95f, 0.1f}, {0.5f, 0.35f, 0.4f}, palette::kPlankDark); // cash box
    return b.build();
}

MeshData storage() {
    MeshBuilder b;
    block(b, {0, 0, 0.3f}, {3.0f, 1.6f, 2.4f}, palette::kPlank);
    // Turned as in sawmill(), the roof is 3.4 by 2.8 over a 3.0 by 2.4 body, an overhang of 0.2
    // all round.
    b.wedge(turned({0, 1.6f, 0.3f}, 90.0f), {2.8f, 0.9f, 3.4f}, palette::kRoof, palette::kRoofDark);
    block(b, {0, 0, -0.92f}, {1.0f, 1.2f, 0.06f}, palette::kPlankDark); // door
    crate(b, turned({-1.1f, 0, -1.4f}, 10.0f), 0.7f);
    crate(b, turned({-0.35f, 0, -1.5f}, -8.0f), 0.55f);
    // Its base at 0.7 is the top of the first crate, so the two heights must change together.
    crate(b, turned({-0.95f, 0.7f, -1.4f}, 25.0f), 0.5f);
    b.append(logPiece(), at({1.0f, 0.15f, -1.4f}));
    b.append(logPiece(), at({1.0f, 0.15f, -1.1f}));
    // The third log lies midway between the lower two in z (-1.25) and rests in the groove between
    // them.
    b.append(logPiece(), at({1.0f, 0.43f, -1.25f}));
    return b.build();
}

MeshData buildSite() {
    MeshBuilder b;
    block(b, {0, 0, 0}, {0.16f, 1.5f, 0.16f}, palette::kPlankDark);
    b.box(at({0, 1.35f, -0.1f}), {1.5f, 0.85f, 0.08f}, palette::kSign);
    b.box(at({0, 1.35f, -0.13f}), {1.3f, 0.65f, 0.02f}, palette::kCloth); // where the needs are shown
    // Stakes at the corners of the plot.
    for (float x : {-1.6f, 1.6f}) {
        // A top radius of zero makes each stake a pointed four-sided spike.
        for (float z : {-1.6f, 1.6f}) b.prism(at({x, 0, z}), 4, 0.06f, 0.0f, 0.45f, palette::kPlank, palette::kPlank);
    }
    return b.build();
}

MeshData buildPlot() {
    MeshBuilder b;
    // The bare earth, a little raised, and the frame around it.
    block(b, {0, 0, 0}, {3.6f, 0.13f, 3.6f}, palette::kSoil);
    for (float s : {-1.0f, 1.0f}) {
        block(b, {0, 0, s * 1.85f}, {3.9f, 0.24f, 0.18f}, palette::kPlankDark);
        block(b, {s * 1.85f, 0, 0}, {0.18f, 0.24f, 3.9f}, palette::kPlankDark);
    }
    // Stakes at the corners with a rope from one to the next.
    const glm::vec2 corners[4] = {{-1.85f, -1.85f}, {1.85f, -1.85f}, {1.85f, 1.85f}, {-1.85f, 1.85f}};
    // The modulo closes the ring: the last corner is joined back to the first.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 c = corners[i], d = corners[(i + 1) % 4];
        block(b, {c.x, 0, c.y}, {0.14f, 0.7f, 0.14f}, palette::kPlank);
        b.prism(at({c.x, 0.7f, c.y}), 4, 0.1f, 0.0f, 0.14f, palette::kPlank, palette::kPlank);
        const glm::vec2 mid = (c + d) * 0.5f;
        // The y of these 2D corners holds world z. Corners 0 and 1 share it, so their rope runs
        // along x; corners 1 and 2 do not, so theirs runs along z. The length 3.7 is the distance
        // between neighbouring corners.
        const bool alongX = std::abs(c.y - d.y) < 0.01f;
        b.box(at({mid.x, 0.58f, mid.y}), alongX ? glm::vec3(3.7f, 0.03f, 0.03f) : glm::vec3(0.03f, 0.03f, 3.7f),
              palette::kRoof);
    }
    // Planks stacked on the earth, ready for building.
    for (int i = 0; i < 3; ++i) {
        // The stack starts at 0.13, the top of the earth, and rises by one plank thickness each
        // time: 0.13, 0.23, 0.33.
        block(b, {-0.9f + 0.05f * float(i), 0.13f + 0.1f * float(i), -0.9f}, {1.3f, 0.1f, 0.3f},
              i % 2 ? palette::kPlankDark : palette::kPlank);
    }
    b.append(logPiece(), at({0.9f, 0.28f, -0.8f}));
    b.append(logPiece(), at({0.9f, 0.28f, -0.45f}));
    // The board at the back, facing the camera.
    for (float x : {-0.85f, 0.85f}) block(b, {x, 0, 1.55f}, {0.14f, 2.0f, 0.14f}, palette::kPlankDark);
    b.box(at({0, 1.55f, 1.5f}), {2.1f, 0.95f, 0.1f}, palette::kSign);
    // The slate's front face is at z = 1.43, 0.02 ahead of the board's at 1.45, so the board does
    // not hide it.
    b.box(at({0, 1.55f, 1.44f}), {1.85f, 0.72f, 0.02f}, palette::kSlate);
    return b.build();
}

MeshData woodBridge() {
    MeshBuilder b;
    const float half = 5.5f;
    // Two beams under the deck, the planks across them.
    for (float x : {-1.9f, 1.9f}) b.box(at({x, -0.12f, 0}), {0.3f, 0.24f, 2 * half}, palette::kPlankDark);
    const int planks = 22;
    for (int i = 0; i < planks; ++i) {
        // With 22 planks over 11 units the pitch is 0.5: centres run from -5.25 to 5.25, and each
        // plank is 0.45 deep, leaving gaps of 0.05.
        const float z = -half + (float(i) + 0.5f) * (2 * half / float(planks));
        const float w = i % 3 == 1 ? 4.7f : 4.9f;
        b.box(at({i % 2 ? 0.05f : -0.05f, 0.03f, z}), {w, 0.1f, 2 * half / float(planks) - 0.05f},
              i % 2 ? palette::kPlank : palette::kSign);
    }
    // Posts with a rail along each side, and piles into the water.
    for (float x : {-2.5f, 2.5f}) {
        // The end posts stand 0.3 inside the bridge's ends, at z = 5.2 either way, so the 10.6
        // long rails just cover them.
        for (float z : {-half + 0.3f, -half / 3, half / 3, half - 0.3f}) {
            block(b, {x, 0.0f, z}, {0.18f, 0.95f, 0.18f}, palette::kPlankDark);
            block(b, {x, -1.6f, z}, {0.26f, 1.6f, 0.26f}, palette::kBarkDark);
        }
        b.box(at({x, 0.88f, 0}), {0.14f, 0.12f, 2 * half - 0.4f}, palette::kPlank);
        b.box(at({x, 0.5f, 0}), {0.1f, 0.08f, 2 * half - 0.4f}, palette::kPlankDark);
    }
    return b.build();
}

MeshData lockedGate() {
    MeshBuilder b;
    // Pillars of stacked stone blocks.
    for (float x : {-2.1f, 2.1f}) {
        for (int i = 0; i < 4; ++i) {
            const float w = i % 2 ? 0.7f : 0.8f;
            block(b, {x, 0.7f * float(i), 0}, {w, 0.7f, w}, i % 2 ? palette::kStoneDark : palette::kStone);
        }
        // The cap begins at 2.8, the top of four blocks of 0.7.
        b.prism(at({x, 2.8f, 0}), 4, 0.55f, 0.2f, 0.35f, palette::kStoneDark, palette::kStone);
    }
    // The lintel and a board under it (where "LEVEL N" is written).
    block(b, {0, 2.45f, 0}, {4.8f, 0.32f, 0.4f}, palette::kPlankDark);
    b.box(at({0, 2.05f, -0.1f}), {2.9f, 0.56f, 0.08f}, palette::kSign);
    b.box(at({0, 2.05f, -0.15f}), {2.7f, 0.42f, 0.02f}, palette::kSlate);
    // Closed plank doors with iron bands.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            // Planks sit at 0.2, 0.6, 1.0 and 1.4 from the middle, mirrored by side. Their tops
            // fall from 1.75 to 1.63 outwards, and the tallest still clears the board above, whose
            // lower edge is at 1.77.
            const float x = side * (0.2f + 0.4f * float(i));
            block(b, {x, 0, 0}, {0.38f, 1.75f - 0.04f * float(i), 0.14f}, i % 2 ? palette::kPlankDark : palette::kPlank);
        }
        for (float y : {0.4f, 1.3f}) b.box(at({side * 0.85f, y, -0.09f}), {1.6f, 0.1f, 0.03f}, palette::kDark);
    }
    // The padlock in the middle.
    b.box(at({0, 1.0f, -0.14f}), {0.36f, 0.3f, 0.1f}, palette::kGold);
    // The shackle is a solid disc centred on the top edge of the lock, so only its upper half
    // shows.
    b.prism(turned({0, 1.15f, -0.14f}, 90.0f, {1, 0, 0}), 8, 0.13f, 0.13f, 0.05f, palette::kMetal, palette::kMetal);
    return b.build();
}

} // namespace isles::models
