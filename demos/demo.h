// A demo scene: the content of one demo and what its session needs from it.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/color.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Demos {

class Demo {
public:
    virtual ~Demo() = default;

    // Builds the scene; called as the scene loads, inside its build.
    virtual void Build(Engine& engine) = 0;
    virtual Color Background() const = 0;
    // The demo's state for the last line of a headless run.
    virtual nlohmann::json Summary() const = 0;
    // Headless: the scripted input of a frame, a move every `cadence` frames.
    virtual void ScriptFrame(Engine& engine, int frame, int cadence) = 0;
};

}  // namespace Zorvikon::Demos
