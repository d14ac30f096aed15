#pragma once
// The marker of an object that view culling draws only while some point of the border of its ground
// footprint (ObjectVisibilityWidth along world x by ObjectVisibilityHeight along world z, centred on
// the object) is on screen. Only drawing stops: the object, its colliders and its logic stay active.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class MeshRenderer;
struct CullingFollow;

class HideThisIfIsFarFromPlayer : public Component {
    ISLES_COMPONENT(HideThisIfIsFarFromPlayer)
public:
    float ObjectVisibilityWidth = 10;
    float ObjectVisibilityHeight = 10;
    bool isShown = false;

    // Gathers every renderer of the object and its descendants, hidden ones included, then Hide().
    void Setup();
    // Switch every gathered renderer on / off, skipping renderers that were removed since.
    void Show();
    void Hide();

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class HideObjectsFarFromPlayer;
    // Set by the culling that lists this marker: where it keeps whether the marker is live, so its
    // pass need not read a switched-off marker at all (see HideObjectsFarFromPlayer).
    std::shared_ptr<CullingFollow> follow_;
    std::uint32_t followSlot_ = 0;

    std::vector<MeshRenderer*> meshRenderers;
    // The engine poses skinned characters with MeshRenderer too, so they are gathered above; this
    // array stays empty and is kept for the scene-data contract.
    std::vector<MeshRenderer*> skinnedMeshRenderers;

    void switchRenderers(bool on);
};

} // namespace isles
