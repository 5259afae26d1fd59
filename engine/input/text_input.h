// Keyboard text for the input field being edited. The front-end injects typed text as the
// platform composed it (UTF-8); the editing keys come through KeyInput: Backspace deletes
// the last character (repeating while held) and Enter submits the edit. Both wait for the
// engine's input phase, where they follow the fingers of that frame (so a click that
// focuses a field comes before what is typed after it), the frame's text before its keys,
// and go to UiInput::FocusedField(). With no field being edited they go nowhere.
//
//   TextInput::Register(engine);   // once, when the session is set up
//   TextInput::InjectText("a"); KeyInput::InjectDown(Key::Enter); engine.Tick(dt);
#pragma once

#include <string>

namespace Zorvikon {

class Engine;

class TextInput {
public:
    // Adds the handling of typed text and editing keys to the engine's input phase; until
    // then injected text is dropped.
    static void Register(Engine& engine);

    static void InjectText(std::string typed);

    // Whether a field is being edited, so the front-end turns the platform's text input
    // (and an on-screen keyboard) on.
    static bool WantsText();
};

}  // namespace Zorvikon
