#pragma once
// A small model catalog for the scene renderer's tests: boxes for "tree", "rock", "coin", "axe" and
// "pickaxe", and a box figure "character" with a rig. The figure's pivots match a 1.6-unit person:
// shoulders at (+-0.38, 1.08), hands 0.46 below them, the right hand holding along +Z.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/ModelCatalog.h"

namespace isles::test {

inline MeshData box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour = glm::vec4(1.0f)) {
    MeshBuilder b;
    b.box(glm::translate(glm::mat4(1.0f), centre), size, colour);
    return b.build();
}

inline RigModel boxFigure() {
    RigModel rig;
    rig.waist = {0.0f, 0.45f, 0.0f};
    rig.leftHip = {-0.12f, 0.45f, 0.0f};
    rig.rightHip = {0.12f, 0.45f, 0.0f};
    rig.neck = {0.0f, 1.17f, 0.0f};
    rig.leftShoulder = {-0.38f, 1.08f, 0.0f};
    rig.rightShoulder = {0.38f, 1.08f, 0.0f};
    rig.rightHand = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, -0.46f, 0.02f}), glm::radians(90.0f),
                                glm::vec3(1, 0, 0));
    rig.parts[std::size_t(CharacterPart::Trunk)] = box({0.0f, 0.35f, 0.0f}, {0.6f, 0.7f, 0.36f});
    rig.parts[std::size_t(CharacterPart::Head)] = box({0.0f, 0.24f, 0.0f}, {0.5f, 0.5f, 0.5f});
    for (CharacterPart p : {CharacterPart::LeftArm, CharacterPart::RightArm, CharacterPart::LeftLeg, CharacterPart::RightLeg})
        rig.parts[std::size_t(p)] = box({0.0f, -0.22f, 0.0f}, {0.15f, 0.5f, 0.15f});
    return rig;
}

inline const ModelCatalog& testModels() {
    static const ModelCatalog catalog = [] {
        ModelCatalog c;
        c.add("tree", [] { return box({0, 1.5f, 0}, {0.8f, 3.0f, 0.8f}); });
        c.add("rock", [] { return box({0, 0.4f, 0}, {1.6f, 0.8f, 1.4f}); });
        c.add("coin", [] { return box({0, 0, 0}, {0.4f, 0.4f, 0.05f}); });
        c.add("axe", [] { return box({0, 0.3f, 0}, {0.08f, 0.7f, 0.08f}); });
        c.add("pickaxe", [] { return box({0, 0.3f, 0}, {0.08f, 0.7f, 0.08f}); });
        c.addRig("character", [] { return box({0, 0.8f, 0}, {0.6f, 1.6f, 0.4f}); }, boxFigure);
        return c;
    }();
    return catalog;
}

// Services whose scenes draw from testModels().
inline Services withTestModels(Services s = {}) {
    s.models = &testModels();
    return s;
}

} // namespace isles::test
