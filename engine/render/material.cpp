/*
 * Stores a material's named floats and texture offsets in two separate maps, so one name can hold
 * a value in each. Setters refuse non-finite input before writing through Store; getters use Read,
 * which never adds an entry.
 */
#include "engine/render/material.h"

#include <cmath>

#include "engine/log.h"

namespace Zorvikon {
namespace {

template <class Map, class Value>
void Store(Map& values, std::string_view name, const Value& value)
{
    // The maps compare with std::less<>, so the lookup needs no std::string; one is built only
    // when a name is first stored.
    if (auto found = values.find(name); found != values.end())
        found->second = value;
    else
        values.emplace(std::string(name), value);
}

template <class Map, class Value>
Value Read(const Map& values, std::string_view name, Value unset)
{
    auto found = values.find(name);
    return found != values.end() ? found->second : unset;
}

void RefuseNotANumber(std::string_view what)
{
    Log::Warning(std::string(what) + " was given a value that is not a number; it keeps its old one.");
}

}  // namespace

void Material::SetFloat(std::string_view name, float value)
{
    if (!std::isfinite(value)) return RefuseNotANumber("The material value \"" + std::string(name) + "\"");
    Store(floats_, name, value);
}

float Material::GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset)
{
    // One bad component refuses the whole offset, so x and y always come from the same call.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        return RefuseNotANumber("The offset of the texture \"" + std::string(name) + "\"");
    Store(textureOffsets_, name, offset);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const { return Read(textureOffsets_, name, glm::vec2(0.0f)); }

}  // namespace Zorvikon
