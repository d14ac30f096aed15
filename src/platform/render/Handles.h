#pragma once
// Typed handles into a RenderWorld. A default-constructed handle names nothing.
#include <cstdint>
#include <functional>

namespace isles {

template <class Tag>
struct RenderHandle {
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t index = kNone;
    std::uint32_t generation = 0; // tells a reused slot from the one a stale handle meant

    bool valid() const { return index != kNone; }
    explicit operator bool() const { return valid(); }
    friend bool operator==(const RenderHandle&, const RenderHandle&) = default;
};

using MeshId = RenderHandle<struct MeshTag>;
using MaterialId = RenderHandle<struct MaterialTag>;
using TextureId = RenderHandle<struct TextureTag>;
using InstanceId = RenderHandle<struct InstanceTag>;
using ParticleSystemId = RenderHandle<struct ParticleSystemTag>;

} // namespace isles
