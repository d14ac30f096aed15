/*
 * Grows a box from the first vertex over the rest; an empty mesh gives a zero box.
 */
#include "platform/render/MeshData.h"

namespace isles {

Bounds MeshData::bounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

} // namespace isles
