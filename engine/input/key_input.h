// Keys of a keyboard, a module (engine/engine_module.h) of the input phase: which are held,
// and their down and up events.
//
// The front-end (or a test) injects what the keyboard reports; injected keys wait for the
// engine's input phase of the next frame, where they are applied in injection order: a
// down marks the key held and raises OnKeyDown, an up releases it and raises OnKeyUp. A
// key held long enough for the system's auto-repeat raises OnKeyDown again with `repeat`
// set; most game actions want only the first press.
//
//   KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &MyComponent::OnKey});   // void OnKey(const KeyPress&)
//   KeyInput::Of(engine).InjectDown(Key::Space); engine.Tick(dt);
//
// Text typed into a field is a different thing (characters, not keys) and does not come
// through here.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/callback_list.h"
#include "engine/engine_module.h"
#include "engine/frame_queue.h"

namespace Zorvikon {

class Engine;

enum class Key {
    Unknown,
    Space, Enter, Escape, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// The key's name as a player reads it on a keyboard ("Space", "Esc", "A", "7", "F5").
std::string_view KeyName(Key key);

struct KeyPress {
    Key key = Key::Unknown;
    bool repeat = false;  // raised again by auto-repeat while the key stays down
};

class KeyInput : public EngineModule {
public:
    using KeyEventList = Event<KeyInput, const KeyPress&>;
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::F12) + 1;

    static KeyInput& Of(Engine& engine);
    explicit KeyInput(Engine& engine);

    void InjectDown(Key key, bool repeat = false) { Queue(true, {key, repeat}); }
    void InjectUp(Key key) { Queue(false, {key, false}); }

    // Held as of the last input phase.
    bool IsDown(Key key) const;

    KeyEventList& OnKeyDown() { return onDown_; }
    KeyEventList& OnKeyUp() { return onUp_; }

    // For tools that feed recorded keys back: raise the down or up event with a given press,
    // leaving what is held as it is.
    void Raise(bool down, const KeyPress& press) { (down ? onDown_ : onUp_).Raise(press); }

private:
    struct Injected {
        bool down;
        KeyPress press;
    };

    void Queue(bool down, KeyPress press);
    void Process();

    FrameQueue<Injected> queue_;
    std::array<bool, KeyCount> held_{};
    KeyEventList onDown_, onUp_;
};

}  // namespace Zorvikon
