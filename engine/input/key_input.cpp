// Key bookkeeping and event raising, run in the engine's input phase.
#include "engine/input/key_input.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace Zorvikon {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;

struct Injected {
    bool down;
    KeyPress press;
};

struct KeyState {
    std::vector<Injected> queue;
    std::array<bool, kKeyCount> held{};
    KeyInput::KeyEventList onDown, onUp;
    bool registered = false;
};

void Process(KeyState& state);

KeyState& State()
{
    Engine& engine = Engine::Current();
    KeyState& state = engine.RunState<KeyState>();
    if (!state.registered) {
        state.registered = true;
        engine.AddPhaseHandler(FramePhase::Input, [&state] { Process(state); });
    }
    return state;
}

std::size_t Slot(Key key) { return static_cast<std::size_t>(key); }

void Queue(bool down, KeyPress press)
{
    if (press.key == Key::Unknown || Slot(press.key) >= kKeyCount) return;
    State().queue.push_back({down, press});
}

}  // namespace

void KeyInput::InjectDown(Key key, bool repeat) { Queue(true, {key, repeat}); }
void KeyInput::InjectUp(Key key) { Queue(false, {key, false}); }

bool KeyInput::IsDown(Key key) { return Slot(key) < kKeyCount && State().held[Slot(key)]; }

KeyInput::KeyEventList& KeyInput::OnKeyDown() { return State().onDown; }
KeyInput::KeyEventList& KeyInput::OnKeyUp() { return State().onUp; }

void KeyInput::Raise(bool down, const KeyPress& press)
{
    KeyState& state = State();
    (down ? state.onDown : state.onUp).Raise(press);
}

namespace {

void Process(KeyState& state)
{
    for (const Injected& input : std::exchange(state.queue, {})) {
        bool& held = state.held[Slot(input.press.key)];
        if (input.down) {
            // A down while held that the device did not call a repeat is one all the same.
            const KeyPress press{input.press.key, input.press.repeat || held};
            held = true;
            KeyInput::Raise(true, press);
        } else if (held) {
            held = false;
            KeyInput::Raise(false, input.press);
        }
    }
}

}  // namespace

std::string_view KeyName(Key key)
{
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
