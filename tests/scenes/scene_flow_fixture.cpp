/*
 * Backs the scene tests with settings that live in a shared map, so that one engine's writes are
 * still there for the next. Every store opened from the same KeptInMemory gets a backend on that
 * one map, and Write changes it in place. Begin restarts the engine onto the kept store and
 * subscribes to sceneLoaded again, since the subscription belongs to the engine just replaced.
 * Scenes need registering again after a restart for the same reason.
 */
#include "tests/scenes/scene_flow_fixture.h"

namespace Zorvikon::Testing {
namespace {

class MemoryBackend final : public SettingsBackend {
public:
    explicit MemoryBackend(std::shared_ptr<std::map<std::string, SettingValue>> entries) : entries_(std::move(entries)) {}
    std::map<std::string, StoredValue> ReadAll() override
    {
        std::map<std::string, StoredValue> stored;
        for (const auto& [key, value] : *entries_) stored.emplace(key, ToStoredValue(value));
        return stored;
    }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override
    {
        // Clearing has to come before the loop, or it would wipe the changes of this same call.
        if (clearFirst) entries_->clear();
        for (const SettingChange& change : changes) {
            // A change without a value deletes its key, and erasing a key that is absent does
            // nothing.
            if (change.value)
                (*entries_)[change.key] = *change.value;
            else
                entries_->erase(change.key);
        }
        return {};
    }
    std::string Describe() const override { return "memory"; }

private:
    std::shared_ptr<std::map<std::string, SettingValue>> entries_;
};

}  // namespace

std::unique_ptr<SettingsStore> KeptInMemory::Open() const
{
    return std::make_unique<SettingsStore>(std::make_unique<MemoryBackend>(entries_));
}

void SceneFlowTest::Begin()
{
    // The engine that goes writes its last changes when destroyed: only then is the kept
    // store opened again.
    Restart();
    Restart(kept.Open());
    engine().scenes().sceneLoaded.Subscribe([this](const Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
}

void SceneFlowTest::RestartKeepingSettings()
{
    Begin();
    loaded.clear();
    // The exchange empties registered_ first. Passing the member itself would make RegisterScenes
    // append to the vector it is looping over, which invalidates the loop's iterators.
    RegisterScenes(std::exchange(registered_, {}));
}

void SceneFlowTest::RegisterScenes(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        // The name is captured by value because the builder outlives the loop and, after a
        // restart, the temporary list too.
        engine().scenes().Register(name, [name](Engine& engine) { engine.CreateObject(name + " Content"); });
        registered_.push_back(name);
    }
}

Manager_Scene& SceneFlowTest::MakeManager(std::vector<SceneSequence> sequences)
{
    Engine::BuildScope build(engine());
    auto& manager = engine().CreateObject("Scene Manager").AddComponent<Manager_Scene>();
    manager._sceneSequences = std::move(sequences);
    manager._currentMenuSceneName = "Menu";
    return manager;
}

}  // namespace Zorvikon::Testing
