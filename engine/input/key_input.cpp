// Key bookkeeping and event raising, run in the engine's input phase.
#include "engine/input/key_input.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace Zorvikon {
namespace {

constexpr std::size_t kKeyCount = KeyInput::KeyCount;

// The enumerator's value is the index into held_ and the name table, so Key must stay contiguous
// from 0.
std::size_t Slot(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

KeyInput& KeyInput::Of(Engine& engine) { return engine.Module<KeyInput>(); }

KeyInput::KeyInput(Engine& engine)
{
    engine.AddPhaseHandler(FramePhase::Input, [this] { Process(); });
}

void KeyInput::Queue(bool down, KeyPress press)
{
    // Dropping bad keys here is what lets Process index held_ without a bounds check.
    if (press.key == Key::Unknown || Slot(press.key) >= kKeyCount) return;
    queue_.push_back({down, press});
}

bool KeyInput::IsDown(Key key) const { return Slot(key) < kKeyCount && held_[Slot(key)]; }

void KeyInput::Process()
{
    for (const Injected& input : queue_.Take()) {
        // A reference, so the assignments below change the stored state.
        bool& held = held_[Slot(input.press.key)];
        if (input.down) {
            // A down while held that the device did not call a repeat is one all the same.
            const KeyPress press{input.press.key, input.press.repeat || held};
            // Set before the event goes out, so a listener that asks IsDown already sees the key
            // held.
            held = true;
            Raise(true, press);
        } else if (held) {
            // An up for a key that is not held is dropped, so injected ups raise OnKeyUp only
            // after a down.
            held = false;
            Raise(false, input.press);
        }
    }
}

std::string_view KeyName(Key key)
{
    // Entries must follow the order of Key. The array's size is fixed, so a forgotten entry would
    // shift the names after it without a compile error.
    static constexpr std::string_view kNames[kKeyCount] = {
        "",      "Space", "Enter", "Esc", "Backspace", "Tab", "Left", "Right", "Up", "Down",
        "A",     "B",     "C",     "D",   "E",         "F",   "G",    "H",     "I",  "J",
        "K",     "L",     "M",     "N",   "O",         "P",   "Q",    "R",     "S",  "T",
        "U",     "V",     "W",     "X",   "Y",         "Z",   "0",    "1",     "2",  "3",
        "4",     "5",     "6",     "7",   "8",         "9",   "F1",   "F2",    "F3", "F4",
        "F5",    "F6",    "F7",    "F8",  "F9",        "F10", "F11",  "F12",
    };
    return Slot(key) < kKeyCount ? kNames[Slot(key)] : "";
}

}  // namespace Zorvikon
