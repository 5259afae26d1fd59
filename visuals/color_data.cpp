// Palette lookups and the palette's authored form.
#include "visuals/color_data.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

using Zorvikon::Color;

std::shared_ptr<Data_ColorData> Reject(const std::string& why)
{
    Zorvikon::Log::Error("The palette is rejected: " + why + ".");
    return nullptr;
}

// Gives 0 to 15 for either letter case and -1 for other characters, so the caller can tell a bad
// digit from a zero.
int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(const std::string& text)
{
    // A length of 7 or 9 leaves whole pairs of digits after the #, so text[i + 1] below stays in
    // range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 1 when only three pairs are given. In "#4A2954CC" the first pair is 4 * 16 + 10
    // = 74, so red is 74 / 255, about 0.29, and the last gives alpha 204 / 255 = 0.8.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> Int32(const nlohmann::json& value)
{
    // Unsigned goes first because is_number_integer is true for unsigned values as well.
    // 3000000000 enters this branch, exceeds the limit and ends at nullopt instead of wrapping to
    // a negative int; 2.0 is a floating-point number and matches neither branch.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

// Scans in list order. The result points into colorDataList, so it must not be kept across a
// change to that list.
const SerializableColorData* Data_ColorData::GetColorData(std::string_view id) const
{
    for (const SerializableColorData& entry : colorDataList)
        if (entry.label() == id) return &entry;
    return nullptr;
}

std::shared_ptr<Data_ColorData> Data_ColorData::LoadFromJson(const nlohmann::json& json)
{
    // contains has to come before the lookup, since operator[] on a const object requires the key
    // to exist.
    if (!json.is_object() || json.size() != 1 || !json.contains("colorDataList") || !json["colorDataList"].is_array())
        return Reject("it must be an object with only the list \"colorDataList\"");
    auto palette = std::make_shared<Data_ColorData>();
    const nlohmann::json& entries = json["colorDataList"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& entry = entries[i];
        const std::string where = "colorDataList[" + std::to_string(i) + "]";
        if (!entry.is_object()) return Reject(where + " must be an object");
        // Fields the entry leaves out keep the defaults set here: an empty label, weight 0 and
        // type color.
        SerializableColorData data;
        for (const auto& [name, value] : entry.items()) {
            if (name == "label" && value.is_string()) {
                data._label = value.get<std::string>();
            } else if (name == "color" && value.is_string()) {
                std::optional<Color> color = ParseHexColor(value.get<std::string>());
                if (!color) return Reject(where + ".color must read \"#RRGGBB\" or \"#RRGGBBAA\"");
                data._color = *color;
            } else if (name == "material" && value.is_object() && value.size() == 1 && value.contains("color") &&
                       value["color"].is_string()) {
                std::optional<Color> color = ParseHexColor(value["color"].get<std::string>());
                if (!color) return Reject(where + ".material.color must read \"#RRGGBB\" or \"#RRGGBBAA\"");
                data._material.color = *color;
            } else if (name == "weight" && Int32(value)) {
                data._weight = *Int32(value);
            } else if (name == "type" && (value == "color" || value == "material")) {
                data._colorTypeColor = value == "color" ? SerializableColorData::colorType::color
                                                        : SerializableColorData::colorType::material;
            } else {
                // A known name with a wrong value ends up here as well as an unknown name:
                // "weight": 2.5 in the first entry is reported as colorDataList[0].weight.
                return Reject(where + "." + name + " is not a label, colour, material, 32-bit weight or type");
            }
        }
        palette->colorDataList.push_back(std::move(data));
    }
    return palette;
}
