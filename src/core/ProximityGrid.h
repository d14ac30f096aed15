#pragma once
// Where the objects of one registry stand, on a uniform grid of the ground (x and z), so that a radius
// query visits the few cells around its point instead of every entry. Slot i follows the object of
// registry entry i. A slot's cell is taken from the object's world position when it was last read;
// the object's transform is then armed (Transform::watch) and its next change marks the slot for
// reading again before the next query, so the cells are never stale when a query runs.
//
// forCandidates() visits the slots, ascending, whose objects may lie within a radius: a superset of
// the slots that do, which the caller tests exactly as a walk over the whole registry would. Slots
// that cannot be put on the grid (a position that is not finite or very far out, a transform another
// watcher or another slot holds) are visited by every query.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Transform.h"

namespace isles {

class GameObject;

class ProximityGrid final : public TransformWatcher {
public:
    static constexpr float kCellSize = 4;
    // Below this many slots nothing is watched and a query walks every slot.
    static constexpr std::size_t kGridFrom = 32;
    // The grid pays for reading again what moved. When, over kJudgeEvery queries, that costs more
    // than walking every slot would have, the next kWalkSpell queries walk (twice as many after each
    // further loss, up to kLongestWalkSpell); then the grid reads every slot afresh and is judged
    // again. Either way a query visits the same entries.
    static constexpr std::uint32_t kJudgeEvery = 16;
    static constexpr std::uint32_t kWalkSpell = 1024;
    static constexpr std::uint32_t kLongestWalkSpell = 1 << 16;

    ProximityGrid() = default;
    ~ProximityGrid();

    std::size_t size() const { return slots_.size(); }
    // New slots start empty; slots cut off leave their cells.
    void resize(std::size_t n);
    // Slot i follows this object from now on (null: the slot is empty and never listed).
    void assign(std::size_t i, const GameObject* object);
    const GameObject* object(std::size_t i) const { return slots_[i].object; }

    // Calls visit(slot) for the candidates of a query around pos (horizontal), in slot order: every
    // non-empty slot of a short registry, of a query the grid cannot cover (a point or radius not
    // finite, or too wide), or else those in the cells around the point. A radius that is negative
    // or not a number visits nothing. `scratch` holds the cells' candidates while they are sorted.
    // Returns true when only the cells' candidates were visited, false when every slot was.
    template <class Visit> bool forCandidates(glm::vec3 pos, float radius, std::vector<std::uint32_t>& scratch, Visit visit) {
        if (slots_.size() >= kGridFrom) countQuery();
        if (!(radius >= 0)) return true;  // the distance test passes nothing (NaN included)
        if (gridded_ && collect(pos, radius, scratch)) {
            for (const std::uint32_t i : scratch) visit(i);
            return true;
        }
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].object) visit(i);
        return false;
    }

    void transformChanged(std::uint32_t slot) override;

    // True while queries use the cells (false: they walk every slot).
    bool gridded() const { return gridded_; }

private:
    static constexpr std::int32_t kNoCell = -1;
    static constexpr std::int32_t kLoose = -2;

    struct Slot {
        const GameObject* object = nullptr;
        std::int32_t cell = kNoCell;  // index into cells_, kLoose, or kNoCell (empty or not read yet)
        std::int32_t cx = 0, cz = 0;  // the cell's coordinates, when on one
        std::uint32_t inCell = 0;     // index within the cell's list
        bool stale = false;           // listed in stale_
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> stale_;   // slots to read again before the next query
    std::vector<std::uint32_t> loose_;   // slots every query lists (unordered)
    std::vector<std::vector<std::uint32_t>> cells_;
    // Open addressing from a cell's packed coordinates to its index in cells_; cells are never
    // removed, only emptied.
    std::vector<std::uint64_t> keys_;
    std::vector<std::int32_t> indexOfKey_;
    std::size_t cellsInUse_ = 0;
    bool gridded_ = false;      // slots are on the grid
    std::uint32_t queries_ = 0; // since the grid was last judged or the walk spell began
    std::uint64_t reads_ = 0;   // slots read again over those queries
    std::uint32_t walkSpell_ = kWalkSpell;  // queries the next walk spell lasts
    bool freshRead_ = false;                // every slot is to be read: not the cost of what moved

    void setGridded(bool gridded);
    void countQuery();

    void markStale(std::uint32_t i);
    void readAgain(std::uint32_t i);
    void leave(std::uint32_t i);
    void enter(std::uint32_t i, std::int32_t cell, std::int32_t cx, std::int32_t cz);
    std::int32_t findCell(std::int32_t cx, std::int32_t cz) const;
    std::int32_t findOrAddCell(std::int32_t cx, std::int32_t cz);
    void growTable();
    // Fills out with the sorted candidates from the cells; false when the grid cannot cover the query.
    bool collect(glm::vec3 pos, float radius, std::vector<std::uint32_t>& out);
};

} // namespace isles
