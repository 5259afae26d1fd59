// The movement sandbox: an arena with ramps, crates and a wall with a door. A capsule
// character (its visor shows where it faces, a lamp under it glows while it stands on
// ground) walks by the on-screen stick or WASD, by its character controller, its rigid body
// or its transform (the Mode button or the keys 1, 2, 3). A lifted finger or Space jumps;
// the aim line is the throw's parabola to the target, and Throw (or F) throws a ball along
// it, gone past the far wall. Holding still on the pad for a moment opens the door, which
// closes again after a few seconds; beyond it lies the goal.
//
// Headless, a scripted stick walks the character onto the pad, waits for the door, jumps,
// throws, and walks through the door to the goal.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "demos/demo.h"
#include "demos/movement_sandbox_parts.h"
#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_GroundDetector;
class Joystick;
class Object;
}  // namespace Zorvikon

namespace Zorvikon::Demos {

class MovementSandboxDemo final : public Demo {
public:
    MovementSandboxDemo();

    void Build(Engine& engine) override;
    Color Background() const override;
    // The way of moving, the character's place and whether it stands on ground, the
    // crates still in the arena, and the count of each thing that happened.
    nlohmann::json Summary() const override;
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

    const SandboxTally& tally() const { return *tally_; }
    Object* character() const { return character_.Get(); }

private:
    Object& BuildCharacter(Engine& engine);
    // Holds the scripted finger on the stick toward a point of the floor; false once there.
    bool WalkTo(Engine& engine, glm::vec2 point);
    void LetGoOfTheStick(Engine& engine);

    std::shared_ptr<SandboxTally> tally_;
    Handle<Object> character_;
    Handle<Behaviour_GroundDetector> ground_;
    Handle<Joystick> stick_;
    Handle<Thrower> thrower_;
    Engine* engine_ = nullptr;
    int step_ = 0;
    int stepFrame_ = 0;
    bool fingerDown_ = false;
};

}  // namespace Zorvikon::Demos
