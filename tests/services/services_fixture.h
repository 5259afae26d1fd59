// A fresh engine with the services' start hooks and every outside service doubled.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "services/service_start_hooks.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/platform_doubles.h"

namespace Zorvikon::Testing {

class ServicesTest : public EngineTest {
protected:
    ServicesTest() { Prepare(); }

    // Loads a scene built by `build`; the start hooks run in the next frame.
    void StartWith(std::function<void(Engine&)> build)
    {
        engine().scenes().Register("Game", std::move(build));
        engine().scenes().LoadScene("Game");
    }
    void RestartKeeping(std::unique_ptr<SettingsStore> settings)
    {
        Restart(std::move(settings));
        Prepare();
    }

    std::unique_ptr<PlatformDoubles> doubles;

private:
    void Prepare()
    {
        doubles = std::make_unique<PlatformDoubles>(engine());
        RegisterServiceStartHooks(engine());
    }
};

}  // namespace Zorvikon::Testing
