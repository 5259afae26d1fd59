// Palettes: labelled colours as an authored data asset, loaded by resource path.
//
//   { "colorDataList": [ { "label": "ui", "color": "#E84D87" },
//                        { "label": "ink", "color": "#4A2954CC", "weight": 2 },
//                        { "label": "body", "type": "material", "material": { "color": "#3A8FD9" } } ] }
//
// A colour is "#RRGGBB" or "#RRGGBBAA"; a material is an object of its colour; "type" is
// "color" (the default) or "material" and says what the entry is meant as; "weight" is a
// whole number kept for the palette's author. Anything else rejects the whole palette with
// an error line naming where it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/color.h"
#include "engine/render/material.h"

class SerializableColorData {
public:
    enum class colorType { color = 0, material = 1 };

    // Unset channels above 1 draw at full intensity: the default is white.
    static constexpr Zorvikon::Color kDefaultColor{255.0f, 255.0f, 255.0f, 1.0f};

    SerializableColorData() = default;
    SerializableColorData(std::string label, Zorvikon::Color color, int weight = 0)
        : _label(std::move(label)), _weight(weight), _color(color) {}
    SerializableColorData(std::string label, Zorvikon::Material material)
        : _label(std::move(label)), _colorTypeColor(colorType::material), _material(material) {}

    const std::string& label() const { return _label; }
    int weight() const { return _weight; }
    colorType ColorType() const { return _colorTypeColor; }
    const Zorvikon::Material& material() const { return _material; }
    Zorvikon::Color color() const { return _color; }

private:
    friend class Data_ColorData;

    std::string _label;
    int _weight = 0;
    colorType _colorTypeColor = colorType::color;
    Zorvikon::Material _material;
    Zorvikon::Color _color = kDefaultColor;
};

class Data_ColorData {
public:
    std::vector<SerializableColorData> colorDataList;

    // The first entry with exactly that label, or none.
    const SerializableColorData* GetColorData(std::string_view id) const;

    static std::shared_ptr<Data_ColorData> LoadFromJson(const nlohmann::json& json);
};
