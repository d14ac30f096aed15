#pragma once
// The pictures of sprites as textures of a render world: each sprite's file is loaded the first
// time it is drawn and kept; a picture that cannot be loaded is reported once and draws nothing.
#include <unordered_map>

#include "platform/render/Handles.h"

namespace isles {

class RenderWorld;
class Sprite;

class PictureCache {
public:
    explicit PictureCache(RenderWorld& world) : world_(world) {}

    // The sprite's texture; empty for no sprite or a picture that is not there.
    TextureId textureFor(const Sprite* sprite);

private:
    RenderWorld& world_;
    std::unordered_map<const Sprite*, TextureId> textures_;
};

} // namespace isles
