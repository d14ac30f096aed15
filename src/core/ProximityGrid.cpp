#include "core/ProximityGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace isles {

namespace {

constexpr float kInverseCell = 1.0f / ProximityGrid::kCellSize;
// Positions further out than this stay off the grid (cell numbers stay small integers).
constexpr float kFarOut = 1.0e6f;
constexpr std::uint64_t kNoKey = std::uint64_t(1) << 63;  // no cell has x = INT32_MIN

std::int32_t cellOf(float v) { return std::int32_t(std::floor(v * kInverseCell)); }

std::uint64_t keyOf(std::int32_t cx, std::int32_t cz) {
    return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cz);
}

std::size_t hashOf(std::uint64_t key, std::size_t mask) {
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

bool onGrid(float v) { return std::fabs(v) <= kFarOut; }  // false for NaN too

} // namespace

ProximityGrid::~ProximityGrid() = default;

void ProximityGrid::resize(std::size_t n) {
    const bool wasShort = slots_.size() < kGridFrom;
    if (n < slots_.size()) {
        for (std::size_t i = n; i < slots_.size(); ++i) leave(std::uint32_t(i));
        std::erase_if(stale_, [n](std::uint32_t i) { return i >= n; });
    }
    slots_.resize(n);
    if (n < kGridFrom) setGridded(false);
    else if (wasShort) setGridded(true);
}

void ProximityGrid::setGridded(bool gridded) {
    queries_ = 0;
    reads_ = 0;
    if (gridded == gridded_) return;
    gridded_ = gridded;
    // Onto the grid every slot is read; off it, every slot leaves its cell (watches still armed then
    // only mark slots stale, which a walk ignores).
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (gridded) markStale(i);
        else leave(i);
    }
    freshRead_ = gridded;
    if (!gridded) {
        for (Slot& s : slots_) s.stale = false;
        stale_.clear();
    }
}

void ProximityGrid::countQuery() {
    // In units of one slot walked: reading a slot again costs about seven, a query on the grid
    // (cells looked up, candidates sorted) about forty.
    constexpr std::uint64_t kReadCost = 7, kQueryCost = 40;
    if (!gridded_) {
        if (++queries_ < walkSpell_) return;
        walkSpell_ = std::min(walkSpell_ * 2, kLongestWalkSpell);  // if the grid loses again
        setGridded(true);
        return;
    }
    if (++queries_ < kJudgeEvery) return;
    const bool walkCheaper = reads_ * kReadCost + queries_ * kQueryCost > std::uint64_t(queries_) * slots_.size();
    if (walkCheaper) {
        setGridded(false);
        return;
    }
    walkSpell_ = kWalkSpell;
    queries_ = 0;
    reads_ = 0;
}

void ProximityGrid::assign(std::size_t i, const GameObject* object) {
    if (slots_[i].object == object) return;
    slots_[i].object = object;
    markStale(std::uint32_t(i));
}

void ProximityGrid::transformChanged(std::uint32_t slot) { markStale(slot); }

void ProximityGrid::markStale(std::uint32_t i) {
    if (!gridded_ || i >= slots_.size() || slots_[i].stale) return;
    slots_[i].stale = true;
    stale_.push_back(i);
}

void ProximityGrid::readAgain(std::uint32_t i) {
    Slot& s = slots_[i];
    s.stale = false;
    if (!s.object) {
        leave(i);
        return;
    }
    // Arming writes the watch into the transform; the object itself is only read.
    Transform& t = const_cast<GameObject*>(s.object)->transform();
    const glm::vec3 p = t.position();
    if (t.watchId() && !(t.watchId() == watchId() && t.watchSlot() == i)) {
        // Armed by someone else: another live watcher, or another slot of ours that follows the
        // same object. Only one of them can hear of its changes; this slot is listed every time.
        const TransformWatcher* holder = TransformWatcher::byId(t.watchId());
        const bool held = holder && (holder != this || (t.watchSlot() < slots_.size() &&
                                                        slots_[t.watchSlot()].object == s.object));
        if (held) {
            if (s.cell != kLoose) {
                leave(i);
                s.cell = kLoose;
                loose_.push_back(i);
            }
            return;
        }
    }
    // A height that is not a number is listed every time too: a caller measuring in a straight line
    // then meets it wherever it stands, as a walk would.
    if (onGrid(p.x) && onGrid(p.z) && !std::isnan(p.y)) {
        const std::int32_t cx = cellOf(p.x), cz = cellOf(p.z);
        if (s.cell < 0 || cx != s.cx || cz != s.cz) {  // most moves stay in their cell
            const std::int32_t cell = findOrAddCell(cx, cz);
            leave(i);
            enter(i, cell, cx, cz);
        }
    } else if (s.cell != kLoose) {
        leave(i);
        s.cell = kLoose;
        loose_.push_back(i);
    }
    t.watch(*this, i);
}

void ProximityGrid::leave(std::uint32_t i) {
    Slot& s = slots_[i];
    if (s.cell >= 0) {
        auto& list = cells_[std::size_t(s.cell)];
        const std::uint32_t last = list.back();
        list[s.inCell] = last;
        slots_[last].inCell = s.inCell;
        list.pop_back();
    } else if (s.cell == kLoose) {
        std::erase(loose_, i);
    }
    s.cell = kNoCell;
}

void ProximityGrid::enter(std::uint32_t i, std::int32_t cell, std::int32_t cx, std::int32_t cz) {
    auto& list = cells_[std::size_t(cell)];
    slots_[i].cell = cell;
    slots_[i].cx = cx;
    slots_[i].cz = cz;
    slots_[i].inCell = std::uint32_t(list.size());
    list.push_back(i);
}

std::int32_t ProximityGrid::findCell(std::int32_t cx, std::int32_t cz) const {
    if (keys_.empty()) return kNoCell;
    const std::uint64_t key = keyOf(cx, cz);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t h = hashOf(key, mask);; h = (h + 1) & mask) {
        if (keys_[h] == key) return indexOfKey_[h];
        if (keys_[h] == kNoKey) return kNoCell;
    }
}

std::int32_t ProximityGrid::findOrAddCell(std::int32_t cx, std::int32_t cz) {
    if (const std::int32_t found = findCell(cx, cz); found != kNoCell) return found;
    if ((cellsInUse_ + 1) * 2 > keys_.size()) growTable();
    const std::uint64_t key = keyOf(cx, cz);
    const std::size_t mask = keys_.size() - 1;
    std::size_t h = hashOf(key, mask);
    while (keys_[h] != kNoKey) h = (h + 1) & mask;
    keys_[h] = key;
    indexOfKey_[h] = std::int32_t(cells_.size());
    cells_.emplace_back();
    ++cellsInUse_;
    return indexOfKey_[h];
}

void ProximityGrid::growTable() {
    std::vector<std::uint64_t> keys(std::max<std::size_t>(64, keys_.size() * 2), kNoKey);
    std::vector<std::int32_t> index(keys.size(), kNoCell);
    const std::size_t mask = keys.size() - 1;
    for (std::size_t j = 0; j < keys_.size(); ++j) {
        if (keys_[j] == kNoKey) continue;
        std::size_t h = hashOf(keys_[j], mask);
        while (keys[h] != kNoKey) h = (h + 1) & mask;
        keys[h] = keys_[j];
        index[h] = indexOfKey_[j];
    }
    keys_ = std::move(keys);
    indexOfKey_ = std::move(index);
}

bool ProximityGrid::collect(glm::vec3 pos, float radius, std::vector<std::uint32_t>& out) {
    out.clear();
    if (!freshRead_) reads_ += stale_.size();
    freshRead_ = false;
    for (std::size_t k = 0; k < stale_.size(); ++k) readAgain(stale_[k]);
    stale_.clear();
    // The exact test rounds; reaching a little further than the radius keeps every entry it passes.
    const float reach = radius * 1.001f + 0.01f + (std::fabs(pos.x) + std::fabs(pos.z)) * 1.0e-6f;
    const float x0 = pos.x - reach, x1 = pos.x + reach, z0 = pos.z - reach, z1 = pos.z + reach;
    if (!(onGrid(x0) && onGrid(x1) && onGrid(z0) && onGrid(z1))) return false;
    const std::int32_t cx0 = cellOf(x0), cx1 = cellOf(x1), cz0 = cellOf(z0), cz1 = cellOf(z1);
    // Looking up more cells than are in use costs more than walking the slots.
    const double cellsCovered = double(cx1 - cx0 + 1) * double(cz1 - cz0 + 1);
    if (cellsCovered > double(std::max<std::size_t>(64, cellsInUse_))) return false;
    for (std::int32_t cz = cz0; cz <= cz1; ++cz) {
        for (std::int32_t cx = cx0; cx <= cx1; ++cx) {
            const std::int32_t c = findCell(cx, cz);
            if (c < 0) continue;
            const auto& list = cells_[std::size_t(c)];
            out.insert(out.end(), list.begin(), list.end());
        }
    }
    out.insert(out.end(), loose_.begin(), loose_.end());
    std::sort(out.begin(), out.end());
    return true;
}

} // namespace isles
