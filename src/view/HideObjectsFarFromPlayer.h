#pragma once
// View culling of every marked object at once, in one frame out of five (the first frame, then
// every fifth): an object is shown while at least one of eight points on the border of its
// footprint, scaled by seenByCameraSizeSafetyScaleFactor, is on screen, and hidden otherwise.
// Renderers switch only when the seen state differs from isShown.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class HideThisIfIsFarFromPlayer;
class IsItSeenByCamera;
class Transform;
class HideObjectsFarFromPlayer;

// What a culling shares with the markers it follows, so that a marker tells it when it switches on or
// off; owner is cleared when the culling goes, so a marker that outlives it tells nobody.
struct CullingFollow {
    HideObjectsFarFromPlayer* owner = nullptr;
};

class HideObjectsFarFromPlayer : public Component {
    ISLES_COMPONENT(HideObjectsFarFromPlayer)
public:
    // Set by the scene setup; empty means nothing to test.
    std::vector<HideThisIfIsFarFromPlayer*> ObjectsToHideCheck;

    void onFrame() override;
    void describe(Fields& f) override;

    // The test of all objects; runs by itself every fifth frame.
    void TestAll();
    // A followed marker came on (off): it is tested in this culling's next frame rather than at the
    // next pass, so an island switched on shows what is in view at once; while off, the pass leaves
    // it out.
    void Woke(std::uint32_t slot, HideThisIfIsFarFromPlayer& marker);
    void WentOff(std::uint32_t slot, const HideThisIfIsFarFromPlayer& marker);
    ~HideObjectsFarFromPlayer() override;

private:
    // Declared for scene data; the culling is by view only.
    GameObject* Player = nullptr;
    float HideDistanceX = 0;
    float HideDistanceZUp = 0;
    float HideDistanceZDown = 0;

    int frameToShow = 0;
    IsItSeenByCamera* isItSeenByCamera = nullptr;
    float seenByCameraSizeSafetyScaleFactor = 1;

    // The pass reads, for each object, its marker, its object and its transform: three pointers kept
    // side by side so the three reads do not wait on each other, and fetched ahead of the test.
    // With them the last answer and what it was made from (the transform's version, the marker's
    // two sizes as they were, and answers_ for the projection and the safety factor): while all of
    // them stay the same the answer does too, so an object that did not move under a camera that
    // did not either is not projected again. A slot whose marker differs from ObjectsToHideCheck
    // starts afresh.
    struct Tested {
        HideThisIfIsFarFromPlayer* marker = nullptr;
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t sizes = 0;
        std::uint32_t answers = 0;  // 0: no answer kept
        std::uint32_t pose = 0;
        bool seen = false;
        bool followed = false;  // the marker tells when it switches (it is listed once), so...
        bool live = false;      // ...while it is off the pass leaves it (and its lines) alone
    };
    std::vector<Tested> tested_;
    std::uint32_t answers_ = 0;  // grows with every new projection or safety factor
    std::uint32_t keptProjection_ = 0, keptFactor_ = 0;
    std::shared_ptr<CullingFollow> follow_;

    std::vector<std::uint32_t> woken_;

    bool prepare();  // the camera for this frame's tests; false: nothing counts as seen
    void testWoken();
    void adopt(Tested& t, HideThisIfIsFarFromPlayer& object, std::size_t slot);
    void test(Tested& t, HideThisIfIsFarFromPlayer& object, bool canSee);
};

} // namespace isles
