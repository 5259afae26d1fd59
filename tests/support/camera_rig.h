// A scene for camera tests: the camera step installed, a portrait screen, and a
// main camera at the origin looking along +z with a brain on it.
#pragma once

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_phase.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest()
    {
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        CameraPhase::Install(engine());
        Object& eye = engine().CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        brain = &eye.AddComponent<CameraBrain>();
    }

    VirtualCamera& AddVirtualCamera(glm::vec3 position = {0, 0, 0})
    {
        Object& object = engine().CreateObject("Virtual Camera");
        object.transform().SetPosition(position);
        return object.AddComponent<VirtualCamera>();
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace Zorvikon::Testing
