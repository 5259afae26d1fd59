/*
 * Runs one demo inside an engine of its own. The constructor makes the demo, then the engine with
 * its world services, and loads the scene last, because the build calls back into the demo.
 * Scripted frames and the summary are forwarded to it.
 */
#include "demos/demo_session.h"

#include "app/options.h"
#include "engine/camera/camera_phase.h"
#include "engine/physics/physics_world.h"
#include "engine/render/world_view.h"

namespace Zorvikon::Demos {
namespace {
constexpr int kDefaultCadence = 6;
}  // namespace

DemoSession::DemoSession(const App::SessionConfig& config, const DemoEntry& entry)
    : name_(entry.name), demo_(entry.make())
{
    engine_ = App::MakeSessionEngine(config);
    PhysicsWorld::Install(*engine_);
    CameraPhase::Install(*engine_);
    WorldView::Install(*engine_);
    // The callback keeps `this`, so the session has to stay at one address while the engine lives.
    engine_->scenes().Register(name_, [this](Engine& engine) { demo_->Build(engine); });
    engine_->scenes().LoadScene(name_);
}

DemoSession::~DemoSession()
{
    // The scene's objects go with the engine, before the demo that built them.
    engine_.reset();
}

nlohmann::json DemoSession::Summary() const
{
    // Keys set below replace any of the same name from the demo.
    nlohmann::json summary = demo_->Summary();
    summary["demo"] = name_;
    summary["frames"] = engine_->time().FrameCount();
    return summary;
}

void DemoSession::ScriptFrame(int frame, const App::Options& options)
{
    demo_->ScriptFrame(engine(), frame, options.tapEvery > 0 ? options.tapEvery : kDefaultCadence);
}

const RenderList* DemoSession::WorldFrame() const { return &WorldView::Of(*engine_).LastFrame(); }

}  // namespace Zorvikon::Demos
