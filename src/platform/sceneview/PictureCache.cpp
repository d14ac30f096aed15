/*
 * Finds a sprite's texture in a map keyed by the sprite's address, reading the PNG from the assets
 * directory on a miss.
 */
#include "platform/sceneview/PictureCache.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/render/Image.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Asset.h"

namespace isles {

TextureId PictureCache::textureFor(const Sprite* sprite) {
    if (!sprite) return {};
    if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
    TextureId id;
    // A sprite without a path goes by its name: "coin" loads icons/coin.png.
    const std::string file = sprite->path().empty() ? "icons/" + sprite->name + ".png" : sprite->path();
    std::string error;
    if (auto image = Image::loadPng(std::string(ISLES_ASSETS_DIR) + "/" + file, &error))
        id = world_.addTexture(std::move(*image), TextureSettings{false, true});
    else Log::get().error("cannot load the picture " + file + ": " + error);
    // Failed loads are stored as well, as empty ids.
    textures_.emplace(sprite, id);
    return id;
}

} // namespace isles
