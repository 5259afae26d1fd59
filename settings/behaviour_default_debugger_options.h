// The debug menu's standard actions: scene flow, winning and losing, game speed, the
// currencies, and the two diagnostic overlays. Registered on the first frame and again
// after every scene load (same names: they replace themselves in place, and the texts that
// name the active scene follow it).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene.h"

namespace Zorvikon {

class Behaviour_DefaultDebuggerOptions : public Component {
public:
    // Both may be empty.
    Handle<Object> _performanceMonitor;
    Handle<Object> _inGameConsole;

    // The scene manager's next scene, or else the build's next scene (index 1 after the last).
    static void LoopContinueScene();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void InitialzieDefaultDebugActions();
    void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);
    bool listening_ = false;
};

}  // namespace Zorvikon
