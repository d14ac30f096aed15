/*
 * Three arrays cooperate here: values_ holds the elements without gaps, denseToSlot_ names the
 * slot that owns each element, and slots_ leads from a handle's index to the element's present
 * place. Lookups by handle pass through find(), which checks range, occupancy and generation.
 * values_ and denseToSlot_ must stay parallel, so callers of the mutable values() may edit
 * elements but must not add, remove or reorder them.
 */
#pragma once
// Values kept densely for fast loops, reached through handles that stay valid until their own
// value is removed. Removing moves the last value into the hole; handles do not notice.
#include <cstdint>
#include <vector>

#include "platform/render/Handles.h"

namespace isles {

template <class T, class Handle>
class SlotMap {
public:
    Handle insert(T value) {
        std::uint32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = std::uint32_t(slots_.size());
            slots_.push_back({});
        }
        slots_[slot].dense = std::uint32_t(values_.size());
        values_.push_back(std::move(value));
        denseToSlot_.push_back(slot);
        return Handle{slot, slots_[slot].generation};
    }

    bool erase(Handle h) {
        const Slot* s = find(h);
        if (!s) return false;
        const std::uint32_t dense = s->dense;
        const std::uint32_t last = std::uint32_t(values_.size() - 1);
        if (dense != last) {
            // With four values and dense 1 erased, value 3 moves to place 1. Its slot number must
            // move too before the next line uses it to redirect that slot.
            values_[dense] = std::move(values_[last]);
            denseToSlot_[dense] = denseToSlot_[last];
            slots_[denseToSlot_[dense]].dense = dense;
        }
        values_.pop_back();
        denseToSlot_.pop_back();
        // If handle {3, 0} is erased, the slot's next user gets {3, 1}, so the old handle fails in
        // find().
        slots_[h.index].generation++;
        slots_[h.index].dense = kFree;
        freeSlots_.push_back(h.index);
        return true;
    }

    // The pointer is good until an insert or erase, which may move values.
    T* get(Handle h) {
        const Slot* s = find(h);
        return s ? &values_[s->dense] : nullptr;
    }
    const T* get(Handle h) const {
        const Slot* s = find(h);
        return s ? &values_[s->dense] : nullptr;
    }
    bool contains(Handle h) const { return find(h) != nullptr; }

    std::size_t size() const { return values_.size(); }
    std::vector<T>& values() { return values_; }
    const std::vector<T>& values() const { return values_; }
    Handle handleAt(std::size_t dense) const {
        const std::uint32_t slot = denseToSlot_[dense];
        return Handle{slot, slots_[slot].generation};
    }

private:
    static constexpr std::uint32_t kFree = 0xffffffffu;
    struct Slot {
        std::uint32_t dense = kFree;
        std::uint32_t generation = 0;
    };

    const Slot* find(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        if (s.dense == kFree || s.generation != h.generation) return nullptr;
        return &s;
    }

    std::vector<T> values_;
    std::vector<std::uint32_t> denseToSlot_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
};

} // namespace isles
