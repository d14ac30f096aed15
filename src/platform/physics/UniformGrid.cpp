/*
 * Maps world bounds to ranges of cells and keeps a list of items for each touched cell, found
 * through a hash table with linear probing. Callers turn bounds into a range with rangeFor, insert
 * with it, and pass the same range to remove. Cells are created on first use and stay in the table
 * even when emptied, so probing needs no deletion marks.
 */
#include "platform/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace isles::physics {
namespace {

constexpr uint32_t kNoCell = 0xFFFFFFFFu;
// Far enough for any world, small enough that cell arithmetic never overflows an int.
constexpr float kCoordLimit = 1.0e8f;

uint64_t packKey(int x, int z) {
    // The inner cast stops a negative z from sign-extending over x: (-1, 2) packs to
    // 0xFFFFFFFF00000002.
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

size_t hashKey(uint64_t key, size_t mask) {
    // The low 32 bits of the product depend on z alone, so the shift brings x into the hash. The
    // mask needs a power-of-two table: 64 slots, then doubled.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// Fills the gap with the last item, so order within a cell changes: removing 4 from {4, 7, 9}
// leaves {9, 7}.
void eraseItem(std::vector<uint32_t>& items, uint32_t item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    *it = items.back();
    items.pop_back();
}

} // namespace

UniformGrid::UniformGrid(float cellSize)
    : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize), keys_(64), slots_(64, 0) {}

int UniformGrid::cellCoord(float v) const {
    const float c = std::floor(std::clamp(v * inverseCellSize_, -kCoordLimit, kCoordLimit));
    return static_cast<int>(c);
}

UniformGrid::CellRange UniformGrid::rangeFor(glm::vec3 min, glm::vec3 max) const {
    return {cellCoord(min.x), cellCoord(min.z), cellCoord(max.x), cellCoord(max.z)};
}

bool UniformGrid::isLarge(const CellRange& r) {
    // 64-bit, since a range may span about 2e8 cells per axis. 16 x 16 = 256 cells is still listed
    // per cell; 17 x 16 = 272 is large.
    const int64_t w = int64_t{r.x1} - r.x0 + 1;
    const int64_t d = int64_t{r.z1} - r.z0 + 1;
    return w * d > kLargeCellCount;
}

void UniformGrid::insert(uint32_t item, const CellRange& range) {
    if (range.empty()) return;
    if (isLarge(range)) {
        // Large items do not widen bounds_.
        large_.push_back(item);
        return;
    }
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) cells_[findOrAddCell(x, z)].push_back(item);
    }
    if (bounds_.empty()) {
        bounds_ = range;
    } else {
        bounds_.x0 = std::min(bounds_.x0, range.x0);
        bounds_.z0 = std::min(bounds_.z0, range.z0);
        bounds_.x1 = std::max(bounds_.x1, range.x1);
        bounds_.z1 = std::max(bounds_.z1, range.z1);
    }
}

// The range must equal the one given to insert, since it decides both the list and the cells
// searched. bounds_ does not shrink.
void UniformGrid::remove(uint32_t item, const CellRange& range) {
    if (range.empty()) return;
    if (isLarge(range)) {
        // Keep the list's order stable: queries visit large items in insertion order.
        auto it = std::find(large_.begin(), large_.end(), item);
        if (it != large_.end()) large_.erase(it);
        return;
    }
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            const uint32_t c = findCell(x, z);
            if (c != kNoCell) eraseItem(cells_[c], item);
        }
    }
}

// The pointer lasts until an insert adds a cell, which may reallocate cells_.
const std::vector<uint32_t>* UniformGrid::cell(int x, int z) const {
    const uint32_t c = findCell(x, z);
    return c == kNoCell ? nullptr : &cells_[c];
}

bool UniformGrid::occupiedBounds(CellRange& out) const {
    out = bounds_;
    return !bounds_.empty();
}

uint32_t UniformGrid::findCell(int x, int z) const {
    const uint64_t key = packKey(x, z);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hashKey(key, mask);; i = (i + 1) & mask) {
        // Checked before the key, because cell (0, 0) packs to 0 just like an unused keys_ entry.
        // The loop ends because at least half the slots are empty.
        if (slots_[i] == 0) return kNoCell;
        if (keys_[i] == key) return slots_[i] - 1;
    }
}

uint32_t UniformGrid::findOrAddCell(int x, int z) {
    const uint32_t found = findCell(x, z);
    if (found != kNoCell) return found;
    // Grow before computing the mask and slot, as both depend on the table size. With 64 slots the
    // 33rd cell triggers it.
    if ((cells_.size() + 1) * 2 > slots_.size()) growTable();
    const uint64_t key = packKey(x, z);
    const size_t mask = slots_.size() - 1;
    size_t i = hashKey(key, mask);
    while (slots_[i] != 0) i = (i + 1) & mask;
    cells_.emplace_back();
    keys_[i] = key;
    slots_[i] = static_cast<uint32_t>(cells_.size());
    return slots_[i] - 1;
}

void UniformGrid::growTable() {
    std::vector<uint64_t> oldKeys = std::move(keys_);
    std::vector<uint32_t> oldSlots = std::move(slots_);
    keys_.assign(oldKeys.size() * 2, 0);
    slots_.assign(oldSlots.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    // Slots depend on the mask, so each key is placed anew; cell indices stay valid because cells_
    // is untouched.
    for (size_t j = 0; j < oldSlots.size(); ++j) {
        if (oldSlots[j] == 0) continue;
        size_t i = hashKey(oldKeys[j], mask);
        while (slots_[i] != 0) i = (i + 1) & mask;
        keys_[i] = oldKeys[j];
        slots_[i] = oldSlots[j];
    }
}

} // namespace isles::physics
