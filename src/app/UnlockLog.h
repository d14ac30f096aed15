#pragma once
// When each island set of the running scene switched on, in game seconds of this run: 0 for a set
// that was on at the start (open in the world, or restored from the save at the end of the first
// frame). An island set is the top-level object above each object that carries the unlock effect.
#include <string>
#include <vector>

namespace isles {

class GameObject;
class Scene;

class UnlockLog {
public:
    struct Entry {
        std::string name;
        GameObject* set = nullptr;
        double at = -1;  // game seconds; -1 while still off
    };

    // Looks at the scene after each frame; picks the island sets up again when the scene changes.
    void afterFrame(Scene& scene);

    const std::vector<Entry>& entries() const { return entries_; }
    int switchedOn() const { return on_; }
    bool allOn() const { return !entries_.empty() && on_ == int(entries_.size()); }

private:
    const Scene* scene_ = nullptr;
    std::vector<Entry> entries_;
    int on_ = 0;
};

} // namespace isles
