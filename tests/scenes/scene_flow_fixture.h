// A fixture for the scene flow: scenes registered by name whose content is one marked
// object, the names of the scenes loaded in order, and settings that outlive a restart.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings_store.h"
#include "scenes/manager_scene.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

// Entries kept in memory by the test, so a restarted engine reads what the last one wrote.
class KeptInMemory {
public:
    std::unique_ptr<SettingsStore> Open() const;

private:
    std::shared_ptr<std::map<std::string, SettingValue>> entries_ = std::make_shared<std::map<std::string, SettingValue>>();
};

class SceneFlowTest : public EngineTest {
protected:
    SceneFlowTest() { Begin(); }

    // A fresh engine over the kept settings with the same scenes registered.
    void RestartKeepingSettings();
    // Each scene holds one root object named after it plus " Content".
    void RegisterScenes(const std::vector<std::string>& names);
    Manager_Scene& MakeManager(std::vector<SceneSequence> sequences);

    std::string ActiveScene() { return engine().scenes().ActiveScene().Name(); }
    // Enough frames for the 0.1 s wait and a load to finish.
    void Settle() { Frames(16); }

    static SceneSequence Sequence(std::string name, std::vector<std::string> scenes, bool tutorial = false)
    {
        return SceneSequence{std::move(name), tutorial, std::move(scenes)};
    }

    KeptInMemory kept;
    std::vector<std::string> loaded;  // names of the scenes loaded, in order

private:
    void Begin();
    std::vector<std::string> registered_;
};

}  // namespace Zorvikon::Testing
