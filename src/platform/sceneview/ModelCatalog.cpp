/*
 * Stores model builders by name without calling them; adding a name again replaces its whole
 * entry, so add() after addRig() leaves that model without a rig.
 */
#include "platform/sceneview/ModelCatalog.h"

namespace isles {

void ModelCatalog::add(std::string name, std::function<MeshData()> mesh) {
    entries_[std::move(name)] = Entry{std::move(mesh), {}};
}

void ModelCatalog::addRig(std::string name, std::function<MeshData()> mesh, std::function<RigModel()> rig) {
    entries_[std::move(name)] = Entry{std::move(mesh), std::move(rig)};
}

const ModelCatalog::Entry* ModelCatalog::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace isles
