// Keyboard text for the input field being edited. The front-end injects typed text as the
// platform composed it (UTF-8); the editing keys come through KeyInput: Backspace deletes
// the last character (repeating while held) and Enter submits the edit. Both wait for the
// engine's input phase, where they follow the fingers of that frame (so a click that
// focuses a field comes before what is typed after it), the frame's text before its keys,
// and go to UiInput::FocusedField(engine). With no field being edited they go nowhere. A
// module (engine/engine_module.h), added after the touch and key modules.
//
//   TextInput::Of(engine).InjectText("a"); KeyInput::Of(engine).InjectDown(Key::Enter); engine.Tick(dt);
#pragma once

#include <string>
#include <vector>

#include "engine/connection.h"
#include "engine/engine_module.h"
#include "engine/frame_queue.h"

namespace Zorvikon {

class Engine;
struct KeyPress;

class TextInput : public EngineModule {
public:
    static TextInput& Of(Engine& engine);
    explicit TextInput(Engine& engine);

    void InjectText(std::string typed);

    // Whether a field is being edited, so the front-end turns the platform's text input
    // (and an on-screen keyboard) on.
    bool WantsText() const;

private:
    void TypeQueued();
    void OnKey(const KeyPress& press);

    Engine& engine_;
    FrameQueue<std::string> queue_;
    ScopedConnection keys_;
};

}  // namespace Zorvikon
