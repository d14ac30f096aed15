#pragma once
// The set of (trigger collider, other collider) pairs that overlapped at the end of the last step,
// and the difference to the set found in this step. Pairs are slot indices packed in one key.
#include <cstdint>
#include <vector>

namespace isles::physics {

class TriggerPairs {
public:
    static uint64_t key(uint32_t trigger, uint32_t other) {
        return (static_cast<uint64_t>(trigger) << 32) | other;
    }
    static uint32_t triggerOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t otherOf(uint64_t key) { return static_cast<uint32_t>(key); }

    void beginStep() { current_.clear(); }
    void add(uint32_t trigger, uint32_t other) { current_.push_back(key(trigger, other)); }

    // Ends the step: fills `left` with the pairs that no longer overlap and `entered` with the new
    // ones, both in key order, and keeps this step's set for the next comparison.
    void finishStep(std::vector<uint64_t>& left, std::vector<uint64_t>& entered);

    // Drops every pair that involves the collider, appending them to `left`.
    void forget(uint32_t collider, std::vector<uint64_t>& left);

    const std::vector<uint64_t>& overlapping() const { return previous_; }

private:
    std::vector<uint64_t> previous_;  // sorted, unique
    std::vector<uint64_t> current_;
};

} // namespace isles::physics
