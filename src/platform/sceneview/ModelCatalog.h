#pragma once
// The models a MeshRenderer can name, filled by the game before its first scene is drawn (the
// engine itself knows no model). Each name builds a mesh; a name may also build a rig, and then a
// MeshRenderer of that model on or under an object with an Animator is drawn in parts posed by
// that animator every frame (without one it is the plain mesh). Builders run once per name, when
// the scene renderer first needs the model.
//
//     ModelCatalog models;
//     models.add("tree", [] { return makeTree(); });
//     models.addRig("character", [] { return makeFigure(); }, [] { return makeFigureRig(); });
//     Services services;
//     services.models = &models; // every scene made with these services draws from the catalog
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/MeshData.h"
#include "platform/sceneview/CharacterRig.h"

namespace isles {

class ModelCatalog {
public:
    struct Entry {
        std::function<MeshData()> mesh;
        std::function<RigModel()> rig; // empty: never posed
    };

    // Adds or replaces the model called name.
    void add(std::string name, std::function<MeshData()> mesh);
    void addRig(std::string name, std::function<MeshData()> mesh, std::function<RigModel()> rig);

    // The model called name, or null.
    const Entry* find(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace isles
