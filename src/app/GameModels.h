#pragma once
namespace isles {
class ModelCatalog;
// Registers every model scene data may name in a MeshRenderer (app/models/ builds them).
void registerGameModels(ModelCatalog& catalog);
} // namespace isles
