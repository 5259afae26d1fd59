// Drawing palettes without repeats and taking them back.
#include "visuals/manager_color_changer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "visuals/color_data.h"

namespace Zorvikon::ColorChanger {

int Manager_ColorChanger::GetRandomColorDataID()
{
    // Filled on the first draw, not before, so palettes added until then take part. An unset list
    // means nothing was drawn yet; an empty one means everything is out.
    if (!_availableColorIds) {
        _availableColorIds.emplace();
        for (std::size_t i = 0; i < _colorsData.size(); ++i) _availableColorIds->push_back(static_cast<int>(i));
    }
    std::vector<int>& available = *_availableColorIds;
    if (available.empty()) {
        Log::Warning("No Colors Available!!!");
        return -1;
    }
    const auto pick = static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(available.size())));
    const int id = available[pick];
    // pick is a slot in the available list, id the palette position stored there. With {0, 1, 2}
    // and pick 1, id 1 leaves {0, 2}; pick 1 then yields id 2.
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(pick));
    _usedColorIds.push_back(id);
    return id;
}

std::shared_ptr<Data_ColorData> Manager_ColorChanger::GetRandomColorData()
{
    const int id = GetRandomColorDataID();
    // The -1 must be caught before the cast below, which would turn it into a huge position.
    if (id < 0) return nullptr;
    // Positions are handed out from the list as it was at the first draw.
    if (static_cast<std::size_t>(id) >= _colorsData.size()) {
        Log::Warning("The palette at position " + std::to_string(id) + " is gone from \"" + Name() + "\".");
        return nullptr;
    }
    return _colorsData[static_cast<std::size_t>(id)];
}

void Manager_ColorChanger::OpenID(int id)
{
    auto used = std::find(_usedColorIds.begin(), _usedColorIds.end(), id);
    // A position that is not out is ignored, so giving one back twice cannot put it on offer
    // twice.
    if (used == _usedColorIds.end()) return;
    _usedColorIds.erase(used);
    if (_availableColorIds) _availableColorIds->push_back(id);
}

void Manager_ColorChanger::OpenColorData(const std::shared_ptr<Data_ColorData>& colorData)
{
    if (!colorData) return;
    for (int id : _usedColorIds)
        if (static_cast<std::size_t>(id) < _colorsData.size() && _colorsData[static_cast<std::size_t>(id)] == colorData) {
            OpenID(id);
            // Leaving at once is required: OpenID erases from the very vector this loop walks. A
            // palette listed at two positions therefore gets back one position per call.
            return;
        }
}

}  // namespace Zorvikon::ColorChanger
