// A canvas built in code for UI tests: screen 1080 x 1920 at scale 1 unless a test changes it.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class UiTest : public EngineTest {
protected:
    Canvas& canvas = engine().CreateObject("canvas").AddComponent<Canvas>();

    // An element of fixed size whose lower-left corner sits at `corner` of its parent.
    Object& Element(std::string name, glm::vec2 corner, glm::vec2 size, Object* parent = nullptr)
    {
        Object& object = engine().CreateObject(std::move(name), parent ? parent : &canvas.object());
        auto& layout = object.AddComponent<RectTransform>();
        layout.anchorMin = layout.anchorMax = {0.0f, 0.0f};
        layout.pivot = {0.0f, 0.0f};
        layout.sizeDelta = size;
        layout.anchoredPosition = corner;
        return object;
    }
};

}  // namespace Zorvikon::Testing
