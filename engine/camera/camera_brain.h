// The brain on a real camera: in the camera step of each frame it films through the live
// virtual camera of highest priority, putting the camera at that virtual camera's final
// pose and giving it the lens. A change of virtual camera is a cut (no blend), and the new
// one starts without easing. With no live virtual camera the camera is left as it is.
//
//   Object& eye = engine.CreateObject("Main Camera");
//   eye.AddComponent<Camera>();
//   eye.AddComponent<CameraBrain>();
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace Zorvikon {

class VirtualCamera;

class CameraBrain : public Component {
public:
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    friend class CameraPhase;
    void Film();

    Handle<VirtualCamera> active_;
    std::uint64_t activeSince_ = 0;  // the live serial of the active one when it was chosen
};

}  // namespace Zorvikon
