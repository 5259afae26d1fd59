// Building blocks of the demos' screens: placed elements and texts.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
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

// The free band of the screen between the top of the element below and the bottom of the
// one above, as fractions of the screen's height, a small margin inside; the defaults stand
// in for a missing element. Empty (top 0) while the screen has no height.
struct ScreenBand {
    float bottom = 0.0f;
    float top = 0.0f;
};

inline ScreenBand BandBetween(Engine& engine, const RectTransform* below, const RectTransform* above,
                              float defaultBottom, float defaultTop)
{
    const float height = Screen::Of(engine).Height();
    if (height <= 0.0f) return {};
    constexpr float kMargin = 0.02f;
    return {below ? below->ScreenRect().Max().y / height + kMargin : defaultBottom,
            above ? above->ScreenRect().y / height - kMargin : defaultTop};
}

}  // namespace Zorvikon::Demos
