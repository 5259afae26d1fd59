// The camera step of a frame, after the late calls and before drawing: every camera brain
// films through its live virtual camera (placing its camera and setting its lens), then
// whatever keeps turned to the camera (billboards) turns, so they all see the camera as it
// is drawn.
//
//   CameraPhase::Install(engine);    // when the session is set up, before the world view
//   CameraPhase::Of(engine).OnCamerasPlaced().Subscribe({this, &Billboard::Face});
#pragma once

#include <cstdint>
#include <vector>

#include "engine/callback_list.h"

namespace Zorvikon {

class CameraBrain;
class Engine;
class VirtualCamera;

class CameraPhase {
public:
    using PlacedList = Event<CameraPhase>;

    static CameraPhase& Of(Engine& engine);
    // Registers the step at the start of the engine's Draw point; calling it again changes
    // nothing. Install it before the world view, so the view draws the placed cameras.
    static void Install(Engine& engine);
    bool Installed() const { return installed_; }

    // Live virtual cameras in the order they went live.
    const std::vector<VirtualCamera*>& LiveCameras() const { return live_; }
    // The live one of highest priority, the latest to go live among equals; nullptr if none.
    VirtualCamera* Highest() const;

    PlacedList& OnCamerasPlaced() { return onPlaced_; }

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    void Run();

    Engine* engine_ = nullptr;
    std::vector<VirtualCamera*> live_;
    std::vector<CameraBrain*> brains_;
    std::uint64_t nextLiveSerial_ = 1;
    PlacedList onPlaced_;
    bool installed_ = false;
};

}  // namespace Zorvikon
