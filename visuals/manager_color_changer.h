// Hands out palettes at random, never the same one twice until it is given back.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

class Data_ColorData;

namespace Zorvikon::ColorChanger {

class Manager_ColorChanger : public Component {
public:
    // The newest manager; a later one takes over from an earlier one.
    static inline SingleInstance<Manager_ColorChanger> instance;

    // The palettes on offer, by position.
    std::vector<std::shared_ptr<Data_ColorData>> _colorsData;
    const std::vector<std::shared_ptr<Data_ColorData>>& colorsData() const { return _colorsData; }

    // A palette not handed out yet, chosen uniformly with the engine's generator, or none
    // (with the warning "No Colors Available!!!") when all are out.
    std::shared_ptr<Data_ColorData> GetRandomColorData();
    // The same draw, as a position; -1 when all are out.
    int GetRandomColorDataID();
    // Gives a handed-out position back: it becomes available again, last in line.
    void OpenID(int id);
    // Gives a handed-out palette back, as OpenID does with its position.
    void OpenColorData(const std::shared_ptr<Data_ColorData>& colorData);

    // Positions still on offer (none until the first draw fills them) and handed out.
    const std::optional<std::vector<int>>& availableColorIds() const { return _availableColorIds; }
    const std::vector<int>& usedColorIds() const { return _usedColorIds; }

protected:
    void OnCreated() override { instance = this; }

private:
    std::optional<std::vector<int>> _availableColorIds;
    std::vector<int> _usedColorIds;
};

}  // namespace Zorvikon::ColorChanger
