// One run of a demo: its own engine over the demos' settings file, the physics world and
// the world view installed, and the demo's scene loaded.
#pragma once

#include <memory>

#include "app/session.h"
#include "demos/demo_catalogue.h"

namespace Zorvikon::Demos {

class DemoSession final : public App::Session {
public:
    DemoSession(const App::SessionConfig& config, const DemoEntry& entry);
    ~DemoSession() override;
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    Engine& engine() override { return *engine_; }
    std::string Title() const override { return "Zorvikon demos: " + name_; }
    Color Background() const override { return demo_->Background(); }
    // The demo's name, the frames run, and the demo's own state.
    nlohmann::json Summary() const override;
    // The demo's script, a move every --tap-every frames (6 unless given).
    void ScriptFrame(int frame, const App::Options& options) override;
    bool Busy() const override { return true; }
    const RenderList* WorldFrame() const override;

private:
    std::string name_;
    std::unique_ptr<Demo> demo_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Zorvikon::Demos
