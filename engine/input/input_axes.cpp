/*
 * Derives a movement axis from the held keys by subtracting the negative direction's keys from the
 * positive one's.
 */
#include "engine/input/input_axes.h"

#include <string>

#include "engine/input/key_input.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

float Held(const KeyInput& keys, Key letter, Key arrow)
{
    // Letter and arrow together count once, so D with Right still gives 1, not 2.
    return keys.IsDown(letter) || keys.IsDown(arrow) ? 1.0f : 0.0f;
}

}  // namespace

float InputAxes::GetAxis(Engine& engine, std::string_view name)
{
    const KeyInput& keys = KeyInput::Of(engine);
    if (name == kHorizontal) return Held(keys, Key::D, Key::Right) - Held(keys, Key::A, Key::Left);
    if (name == kVertical) return Held(keys, Key::W, Key::Up) - Held(keys, Key::S, Key::Down);
    Log::Error("There is no input axis \"" + std::string(name) + "\"; it reads 0.");
    return 0.0f;
}

}  // namespace Zorvikon
