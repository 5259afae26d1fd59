// A popup's or panel's main action: a wide rounded button with a label, in the green that
// says "yours to take" on the upgrade card too.
#pragma once

#include <string>

namespace Zorvikon {
class Button;
class Engine;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct Placement;

Button& BuildActionButton(Engine& engine, Object& parent, const std::string& name, const Placement& placement,
                          Text*& label);

}  // namespace Zorvikon::Glowpost
