#pragma once
// Loads the assets scene data refers to, once each, by their path under the assets folder:
// data assets ("data/Backpack.json", a JSON object whose "type" names a registered class),
// templates ("prefabs/Tree.json", a JSON object with a "root" object), pictures ("icons/Wood.png")
// and other files (sounds), which the facilities that use them read themselves.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Asset.h"

namespace isles {

class ComponentRegistry;

// Any file the game refers to that is not a data asset, a template or a picture (sound clips).
class FileAsset : public Asset {
    ISLES_ASSET(FileAsset)
public:
    std::string absolutePath;
};

class AssetLibrary {
public:
    AssetLibrary(std::string root, const ComponentRegistry& registry);
    ~AssetLibrary();

    const std::string& root() const { return root_; }
    const ComponentRegistry& registry() const { return registry_; }
    std::string absolute(const std::string& path) const;

    // The asset at `path`, loading it on first use; null with messages added to `errors` when the
    // file is missing or broken.
    Asset* load(const std::string& path, std::vector<std::string>& errors);

private:
    std::string root_;
    const ComponentRegistry& registry_;
    std::map<std::string, std::unique_ptr<Asset>> cache_;
    std::map<std::string, std::vector<std::string>> failed_;
};

} // namespace isles
