// Movement axes read from the keyboard, for players without a touch screen:
// "Horizontal" from A and D or the left and right arrows, "Vertical" from S and W or the
// down and up arrows. Each reads -1, 0 or 1 from the keys held as of the last input phase;
// both ways held at once cancel out.
//
//   glm::vec3 direction{InputAxes::GetAxis(engine(), InputAxes::kHorizontal), 0.0f,
//                       InputAxes::GetAxis(engine(), InputAxes::kVertical)};
#pragma once

#include <string_view>

namespace Zorvikon {

class Engine;

class InputAxes {
public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";

    // An axis without that name is an error line and reads 0.
    static float GetAxis(Engine& engine, std::string_view name);
};

}  // namespace Zorvikon
