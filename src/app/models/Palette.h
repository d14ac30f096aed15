/*
 * Holds the colours as named RGBA constants, so that parts in different models match and one edit
 * here recolours them together. Being inline, each constant is a single object shared by the
 * source files that include it. Several are arrays that the models index by position, so their
 * order and length matter as much as their values.
 */
#pragma once
// The soft colours the low-poly models share.
#include <glm/glm.hpp>

namespace isles::palette {

// Components run from 0 to 1 and alpha is fixed at opaque. The function is not constexpr, so these
// constants cannot feed constexpr tables.
inline glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

inline const glm::vec4 kGrass[3] = {rgb(0.51f, 0.72f, 0.38f), rgb(0.55f, 0.76f, 0.40f), rgb(0.48f, 0.69f, 0.36f)};
inline const glm::vec4 kSand = rgb(0.95f, 0.86f, 0.64f);
inline const glm::vec4 kWetSand = rgb(0.86f, 0.76f, 0.56f);
inline const glm::vec4 kCliff = rgb(0.60f, 0.55f, 0.50f);
inline const glm::vec4 kCliffDark = rgb(0.47f, 0.44f, 0.42f);
inline const glm::vec4 kBark = rgb(0.55f, 0.38f, 0.25f);
inline const glm::vec4 kBarkDark = rgb(0.45f, 0.30f, 0.20f);
// The models pick from these modulo 3, and also use entry 2 for flower stems and pine caps and
// entry 1 for the caps of grass blades.
inline const glm::vec4 kLeaves[3] = {rgb(0.33f, 0.64f, 0.33f), rgb(0.40f, 0.71f, 0.36f), rgb(0.27f, 0.56f, 0.36f)};
inline const glm::vec4 kStone = rgb(0.66f, 0.66f, 0.68f);
inline const glm::vec4 kStoneDark = rgb(0.50f, 0.51f, 0.54f);
inline const glm::vec4 kSkin = rgb(0.99f, 0.80f, 0.66f);
// Shirt, trousers and hair are only the defaults a caller can replace through CharacterColors;
// skin, shoes and eyes are used directly.
inline const glm::vec4 kShirt = rgb(0.96f, 0.56f, 0.32f);
inline const glm::vec4 kTrousers = rgb(0.30f, 0.40f, 0.64f);
inline const glm::vec4 kShoes = rgb(0.35f, 0.26f, 0.22f);
inline const glm::vec4 kHair = rgb(0.42f, 0.27f, 0.18f);
inline const glm::vec4 kEyes = rgb(0.15f, 0.13f, 0.14f);
inline const glm::vec4 kPlank = rgb(0.80f, 0.60f, 0.40f);
inline const glm::vec4 kPlankDark = rgb(0.66f, 0.47f, 0.31f);
inline const glm::vec4 kLogEnd = rgb(0.93f, 0.80f, 0.58f);
// Also colours the awning's stripes and the rope of the build plot.
inline const glm::vec4 kRoof = rgb(0.84f, 0.40f, 0.32f);
inline const glm::vec4 kRoofDark = rgb(0.70f, 0.32f, 0.27f);
inline const glm::vec4 kMetal = rgb(0.74f, 0.77f, 0.80f);
inline const glm::vec4 kDark = rgb(0.20f, 0.18f, 0.18f);
inline const glm::vec4 kGold = rgb(1.00f, 0.80f, 0.26f);
inline const glm::vec4 kGoldDark = rgb(0.90f, 0.66f, 0.18f);
inline const glm::vec4 kCloth = rgb(0.97f, 0.95f, 0.90f);
inline const glm::vec4 kSlate = rgb(0.20f, 0.25f, 0.28f); // boards that white writing reads on
inline const glm::vec4 kGravel = rgb(0.42f, 0.41f, 0.40f);
inline const glm::vec4 kSoil = rgb(0.55f, 0.42f, 0.30f);
// bush() alternates between the two with i % 2.
inline const glm::vec4 kBush[2] = {rgb(0.30f, 0.58f, 0.30f), rgb(0.36f, 0.66f, 0.32f)};
// flowers() draws an index below 4, so the length must stay in step with that call. Entry 1 also
// serves as the golden top on every third flower.
inline const glm::vec4 kPetals[4] = {rgb(0.98f, 0.96f, 0.92f), rgb(1.00f, 0.82f, 0.30f), rgb(0.96f, 0.52f, 0.62f),
                                     rgb(0.70f, 0.60f, 0.95f)};
inline const glm::vec4 kSign = rgb(0.90f, 0.74f, 0.50f);

} // namespace isles::palette
