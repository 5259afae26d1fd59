// The modules every session of the engine has (engine/engine_module.h), in the order their
// handlers run within a phase: touch, keys, typed text, tweens, screenshots, the platform's
// services. A session adds them right after making its engine; facilities of their own
// targets (physics, the world view, audio) are added by the sessions that use them.
#pragma once

namespace Zorvikon {

class Engine;

void AddStandardModules(Engine& engine);

}  // namespace Zorvikon
