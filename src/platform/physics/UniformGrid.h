#pragma once
// Broad phase: a uniform grid of square cells over the horizontal plane (x, z). Height is not
// bucketed, which suits a world laid out flat. An item (a collider index) is listed in every cell
// its bounds touch; items that would touch very many cells (a large ground slab) go to one list
// that every query visits. Cells live in an open-addressing table, so only occupied ground costs
// memory, and a cell keeps its capacity when items leave it (no allocation while bodies roam).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace isles::physics {

class UniformGrid {
public:
    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive; x1 < x0 is the empty range
        bool operator==(const CellRange&) const = default;
        bool empty() const { return x1 < x0 || z1 < z0; }
    };

    // More cells than this and an item goes to the large list.
    static constexpr int64_t kLargeCellCount = 256;

    explicit UniformGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    CellRange rangeFor(glm::vec3 min, glm::vec3 max) const;
    int cellCoord(float v) const;

    void insert(uint32_t item, const CellRange& range);
    void remove(uint32_t item, const CellRange& range);

    // Items of one cell, or null for a cell nobody ever entered.
    const std::vector<uint32_t>* cell(int x, int z) const;
    const std::vector<uint32_t>& largeItems() const { return large_; }

    // f(item) for every item of the cells in range, then for every large item. An item that spans
    // several cells of the range comes once per cell.
    template <class F>
    void forEach(const CellRange& range, F&& f) const {
        for (int x = range.x0; x <= range.x1; ++x) {
            for (int z = range.z0; z <= range.z1; ++z) {
                if (const std::vector<uint32_t>* items = cell(x, z)) {
                    for (uint32_t item : *items) f(item);
                }
            }
        }
        for (uint32_t item : large_) f(item);
    }

    // The cells that ever held an item; false while the grid has never held one.
    bool occupiedBounds(CellRange& out) const;

private:
    static bool isLarge(const CellRange& range);
    uint32_t findCell(int x, int z) const;
    uint32_t findOrAddCell(int x, int z);
    void growTable();

    float cellSize_;
    float inverseCellSize_;
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> slots_;  // cell index + 1, 0 = empty slot
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> large_;
    CellRange bounds_;
};

} // namespace isles::physics
