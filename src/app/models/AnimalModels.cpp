/*
 * Builds the meshes of farm animals, wheat, a field and a windmill out of coloured boxes, prisms
 * and icospheres. Each public function fills its own MeshBuilder and returns the built mesh, so
 * the calls are independent and share only constant colours. Parts are placed by the small matrix
 * helpers, with +Y up and the animals facing +Z. The animals, the field and the tower stand on y =
 * 0, so they can be set straight on the ground.
 */
#include "app/models/AnimalModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/models/Palette.h"
#include "platform/render/MeshBuilder.h"

namespace isles::models {
namespace {

using palette::rgb;

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// The scale acts before the translation, so a part is stretched about its own origin and p stays
// where it was given.
glm::mat4 at(const glm::vec3& p, const glm::vec3& scale) { return glm::scale(at(p), scale); }
// Turns the part about its own origin, then moves it to p; the angle is in radians.
glm::mat4 tilted(const glm::vec3& p, float radians, const glm::vec3& axis) {
    return glm::rotate(at(p), radians, axis);
}

const glm::vec4 kWool = rgb(0.96f, 0.95f, 0.92f);
const glm::vec4 kWoolShade = rgb(0.88f, 0.87f, 0.84f);
const glm::vec4 kSheepFace = rgb(0.22f, 0.20f, 0.20f);
const glm::vec4 kCowWhite = rgb(0.97f, 0.96f, 0.94f);
const glm::vec4 kCowPatch = rgb(0.16f, 0.15f, 0.15f);
const glm::vec4 kMuzzle = rgb(0.96f, 0.70f, 0.70f);
const glm::vec4 kHorn = rgb(0.93f, 0.88f, 0.74f);
const glm::vec4 kComb = rgb(0.88f, 0.20f, 0.18f);
const glm::vec4 kBeak = rgb(0.98f, 0.74f, 0.20f);
const glm::vec4 kStraw = rgb(0.86f, 0.74f, 0.36f);
const glm::vec4 kEar = rgb(0.95f, 0.78f, 0.30f);
const glm::vec4 kSoil = rgb(0.50f, 0.35f, 0.22f);
const glm::vec4 kSoilDark = rgb(0.42f, 0.29f, 0.18f);

// Two eyes on a face looking along +Z, `apart` between them.
void eyes(MeshBuilder& b, const glm::vec3& centre, float apart, float size) {
    // Each eye sits half of `apart` from the centre: 0.14 puts them at x = -0.07 and 0.07.
    for (float side : {-0.5f, 0.5f}) b.box(at(centre + glm::vec3(side * apart, 0, 0)), glm::vec3(size), palette::kEyes);
}

// Four legs under a body whose corners are at (+-x, z), each `height` tall.
void legs(MeshBuilder& b, float x, float zFront, float zBack, float height, float width, const glm::vec4& color) {
    // Boxes are placed by their centre, so half the height puts the feet on y = 0: a leg of 0.38
    // is centred at 0.19.
    for (float lx : {-x, x})
        for (float lz : {zFront, zBack}) b.box(at({lx, height * 0.5f, lz}), {width, height, width}, color);
}

} // namespace

MeshData sheep() {
    MeshBuilder b;
    legs(b, 0.2f, 0.28f, -0.28f, 0.38f, 0.1f, kSheepFace);
    // The fleece: a big lumpy ball with smaller tufts on top.
    b.icosphere(at({0, 0.68f, 0}, {0.95f, 0.8f, 1.2f}), 1, 0.42f, kWool, 0.1f, 11, 0.05f);
    b.icosphere(at({0.1f, 0.98f, 0.15f}), 0, 0.2f, kWoolShade, 0.1f, 12, 0.04f);
    b.icosphere(at({-0.12f, 0.96f, -0.18f}), 0, 0.2f, kWoolShade, 0.1f, 13, 0.04f);
    // The head in front, dark, with a woolly cap and floppy ears.
    b.box(tilted({0, 0.78f, 0.55f}, 0.25f, {1, 0, 0}), {0.26f, 0.3f, 0.3f}, kSheepFace);
    b.icosphere(at({0, 0.95f, 0.5f}), 0, 0.14f, kWool, 0.0f, 14, 0.0f);
    // The side flips both the offset and the angle, which makes the ears mirror images.
    for (float side : {-1.0f, 1.0f})
        b.box(tilted({side * 0.18f, 0.84f, 0.5f}, side * 0.5f, {0, 0, 1}), {0.16f, 0.06f, 0.1f}, kSheepFace);
    eyes(b, {0, 0.84f, 0.7f}, 0.14f, 0.045f);
    return b.build();
}

MeshData cow() {
    MeshBuilder b;
    legs(b, 0.28f, 0.55f, -0.55f, 0.6f, 0.16f, kCowWhite);
    // The hooves repeat the leg positions passed above, so change both together. At 0.18 wide they
    // stand 0.01 proud of the 0.16 legs on each side and cover their lower ends.
    for (float lx : {-0.28f, 0.28f})
        for (float lz : {0.55f, -0.55f}) b.box(at({lx, 0.05f, lz}), {0.18f, 0.1f, 0.18f}, kCowPatch);  // hooves
    b.box(at({0, 0.95f, 0}), {0.75f, 0.65f, 1.45f}, kCowWhite);
    // Patches on the flanks and the back.
    b.box(at({0.38f, 1.0f, 0.2f}), {0.02f, 0.35f, 0.45f}, kCowPatch);
    // The body reaches x = 0.375 on each side. A patch centred at 0.38 and 0.02 thick spans 0.37
    // to 0.39, so it stands 0.015 clear of the flank instead of sharing its plane, which would
    // flicker.
    b.box(at({-0.38f, 0.9f, -0.3f}), {0.02f, 0.3f, 0.5f}, kCowPatch);
    b.box(at({0.05f, 1.285f, -0.35f}), {0.45f, 0.02f, 0.4f}, kCowPatch);
    // The tail.
    b.box(tilted({0, 0.95f, -0.76f}, -0.3f, {1, 0, 0}), {0.06f, 0.5f, 0.06f}, kCowWhite);
    // The head with its muzzle, ears and horns.
    b.box(at({0, 1.15f, 0.9f}), {0.45f, 0.45f, 0.45f}, kCowWhite);
    b.box(at({0, 1.02f, 1.16f}), {0.4f, 0.24f, 0.12f}, kMuzzle);
    for (float side : {-1.0f, 1.0f}) {
        b.box(at({side * 0.3f, 1.25f, 0.85f}), {0.16f, 0.08f, 0.1f}, kCowPatch);
        // The angle has the opposite sign to the side, which leans both horns outward.
        b.prism(tilted({side * 0.17f, 1.37f, 0.88f}, -side * 0.5f, {0, 0, 1}), 5, 0.04f, 0.0f, 0.2f, kHorn, kHorn);
    }
    eyes(b, {0, 1.24f, 1.13f}, 0.24f, 0.06f);
    return b.build();
}

MeshData chicken() {
    MeshBuilder b;
    for (float side : {-0.07f, 0.07f}) b.box(at({side, 0.09f, 0}), {0.03f, 0.18f, 0.03f}, kBeak);
    b.icosphere(at({0, 0.3f, 0}, {0.85f, 0.8f, 1.05f}), 1, 0.18f, palette::kCloth, 0.06f, 21, 0.03f);
    // Tail feathers up behind, the head up front.
    b.box(tilted({0, 0.4f, -0.17f}, -0.5f, {1, 0, 0}), {0.14f, 0.16f, 0.05f}, palette::kCloth);
    b.icosphere(at({0, 0.48f, 0.12f}), 1, 0.1f, palette::kCloth, 0.0f, 22, 0.0f);
    b.box(at({0, 0.6f, 0.12f}), {0.03f, 0.07f, 0.1f}, kComb);
    b.box(at({0, 0.41f, 0.2f}), {0.03f, 0.05f, 0.03f}, kComb);
    // A quarter turn about X brings the prism's +Y axis to +Z, so the beak points forward.
    b.prism(tilted({0, 0.47f, 0.2f}, 1.5708f, {1, 0, 0}), 4, 0.03f, 0.0f, 0.07f, kBeak, kBeak);
    eyes(b, {0, 0.51f, 0.19f}, 0.1f, 0.025f);
    return b.build();
}

MeshData wheatStalk() {
    MeshBuilder b;
    b.prism(glm::mat4(1.0f), 4, 0.025f, 0.018f, 0.75f, kStraw, kStraw);
    // The ear starts at 0.7, a little under the 0.75 top of the stalk, so no gap shows between
    // them.
    b.prism(at({0, 0.7f, 0}), 6, 0.045f, 0.0f, 0.32f, kEar, kEar);
    b.box(tilted({0.04f, 0.38f, 0}, -0.6f, {0, 0, 1}), {0.1f, 0.02f, 0.03f}, palette::kLeaves[0]);
    return b.build();
}

MeshData fieldSoil() {
    MeshBuilder b;
    b.box(at({0, 0.03f, 0}), {4.0f, 0.06f, 4.0f}, kSoil);
    // Five rows at x = -1.6, -0.8, 0, 0.8 and 1.6. Each spans y = 0.06 to 0.10, resting on top of
    // the slab, and stays inside its 4 by 4 edge.
    for (int row = 0; row < 5; ++row)
        b.box(at({-1.6f + 0.8f * float(row), 0.08f, 0}), {0.3f, 0.04f, 3.8f}, kSoilDark);  // furrows
    return b.build();
}

MeshData windmillTower() {
    MeshBuilder b;
    b.prism(glm::mat4(1.0f), 8, 0.8f, 0.55f, 2.8f, palette::kCloth, palette::kCloth);
    // The roof's base radius of 0.7 overhangs the tower's top radius of 0.55.
    b.prism(at({0, 2.8f, 0}), 8, 0.7f, 0.0f, 0.8f, palette::kRoof, palette::kRoofDark);
    b.box(at({0, 0.45f, 0.72f}), {0.4f, 0.8f, 0.1f}, palette::kPlankDark);  // the door
    b.box(at({0, 2.6f, 0.62f}), {0.16f, 0.16f, 0.5f}, palette::kDark);    // the axle
    return b.build();
}

// The sails lie flat in the XZ plane and turn about Y, while the tower's axle runs along Z.
// Mounting them on it therefore takes a quarter turn about X.
MeshData windmillSails() {
    MeshBuilder b;
    b.prism(at({0, -0.1f, 0}), 6, 0.18f, 0.18f, 0.2f, palette::kPlankDark, palette::kPlankDark);
    for (int i = 0; i < 4; ++i) {
        // Steps of 90 degrees. The arm matrix multiplies from the left, so each part is first laid
        // out along +X and then swung round the hub.
        const glm::mat4 arm = glm::rotate(glm::mat4(1.0f), 1.5708f * float(i), glm::vec3(0, 1, 0));
        b.box(arm * at({0.75f, 0, 0}), {1.5f, 0.06f, 0.08f}, palette::kPlank);
        // The cloth spans z = 0.02 to 0.38, to one side of its spar, and the rotation keeps it on
        // the same turning side on all four arms.
        b.box(arm * at({0.95f, 0, 0.2f}), {1.1f, 0.03f, 0.36f}, palette::kCloth);
    }
    return b.build();
}

} // namespace isles::models
