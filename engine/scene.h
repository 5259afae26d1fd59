// Scenes: builders registered by name and build index, loaded in replacing mode, at once
// or across frames, with a notification when a load finished.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async_operation.h"
#include "engine/callback_list.h"

namespace Zorvikon {

class Engine;
class Object;

class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    std::vector<Object*> RootObjects() const;

private:
    friend class SceneManager;
    Scene(Engine& engine, std::string name, int buildIndex)
        : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

    Engine& engine_;
    std::string name_;
    int buildIndex_;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's content: creates its objects and components. Runs as one build, so
// the components are created and enabled once the builder returns.
using SceneBuilder = std::function<void(Engine&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Returns the build index of the scene.
    int Register(std::string name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(entries_.size()); }
    // -1 when no scene has that name.
    int BuildIndexOf(std::string_view name) const;

    // Replaces the active scene: at once outside the engine lock, at the apply point of the
    // frame while it is held (a frame, a pause or focus notification, another load).
    // An unknown scene is a logged skip and returns false.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Replaces the active scene over the next frames; the operation's progress reaches 0.9
    // at the end of the frame it was asked in and it completes at the end of the next one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& ActiveScene() { return *active_; }
    const Scene& ActiveScene() const { return *active_; }
    // Holds the objects that survive scene loads.
    Scene& SurvivorScene() { return *survivors_; }

    Event<SceneManager, const Scene&, LoadSceneMode> sceneLoaded;

private:
    friend class Engine;
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;  // empty for a plain load
        bool ready = false;
    };

    bool Valid(int buildIndex) const;
    void Load(int buildIndex);
    // Called by the engine at the end of every frame.
    void ProcessPendingLoads();

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    std::vector<PendingLoad> pending_;
};

}  // namespace Zorvikon
