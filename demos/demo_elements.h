// Building blocks of the demos' screens: placed elements and texts.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zorvikon::Demos {

inline Object& Element(Engine& engine, const std::string& name, Object& parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 position)
{
    Object& object = engine.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().Place(anchor, size, position);
    return object;
}

inline Text& AddText(Object& object, int fontSize, Color color, std::string text)
{
    auto& label = object.AddComponent<Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.text = std::move(text);
    return label;
}

}  // namespace Zorvikon::Demos
