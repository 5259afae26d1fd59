// Modules: the facilities of a session that run in the frame (touch, keys, text, tweens,
// screenshots, HTTP polling, physics, the world view, and those to come: camera, audio,
// video). A module is made once per engine when the session is set up, and registers its
// phase handlers in its constructor, so every facility has its fixed place in the frame
// (engine/frame_phase.h) whatever is used first.
//
//   class TouchInput : public EngineModule {
//   public:
//       static TouchInput& Of(Engine& engine) { return engine.Module<TouchInput>(); }
//       explicit TouchInput(Engine& engine) { engine.AddPhaseHandler(FramePhase::Input, [this] { Process(); }); }
//   };
//   engine.AddModule<TouchInput>();   // when the session is set up (AddStandardModules does the engine's own)
//
// Per-engine state with no place in the frame (a registry, a facade's data) is
// Engine::RunState instead.
#pragma once

namespace Zorvikon {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

protected:
    EngineModule() = default;
};

}  // namespace Zorvikon
