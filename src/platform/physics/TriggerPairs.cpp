/*
 * Compares this step's sorted trigger pairs with the last step's to report which ended and which
 * began; a step runs beginStep, then add per overlap, then finishStep.
 */
#include "platform/physics/TriggerPairs.h"

#include <algorithm>

namespace isles::physics {

void TriggerPairs::finishStep(std::vector<uint64_t>& left, std::vector<uint64_t>& entered) {
    left.clear();
    entered.clear();
    // A pair may be added more than once, and set_difference needs both inputs sorted.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                        std::back_inserter(left));
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered));
    // The old set lands in current_, so beginStep must clear it before the next add.
    previous_.swap(current_);
}

void TriggerPairs::forget(uint32_t collider, std::vector<uint64_t>& left) {
    auto involves = [collider](uint64_t k) { return triggerOf(k) == collider || otherOf(k) == collider; };
    for (uint64_t k : previous_) {
        if (involves(k)) left.push_back(k);
    }
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
}

} // namespace isles::physics
