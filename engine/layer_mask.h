// Physics and drawing layers: every object is on one of 32 layers, and a mask picks a set.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Zorvikon {

inline constexpr int kLayerCount = 32;

struct LayerMask {
    // Every layer, unless a mask says otherwise.
    std::uint32_t value = 0xffffffffu;

    static constexpr LayerMask Everything() { return {}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    // The mask of the given layers; layers outside 0..31 add nothing.
    static constexpr LayerMask Of(std::initializer_list<int> layers)
    {
        LayerMask mask{0u};
        for (int layer : layers)
            if (IsValidLayer(layer)) mask.value |= 1u << layer;
        return mask;
    }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (value & (1u << layer)) != 0; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Zorvikon
