// What the frame-walk benchmark calls. Their bodies live in their own source file, so the
// loops that call them cannot inline the calls: each loop makes a real virtual call per
// object, as the engine's walk does.
#pragma once

#include <memory>

#include "engine/component.h"

namespace Zorvikon::Bench {

class FrameCounter : public Component {
public:
    // Public here so a plain loop can make the very call the engine makes.
    void OnFrame() override;

    int frames = 0;
};

// The least an object with a virtual per-frame call can be: a table pointer and a count.
class PlainObject {
public:
    virtual ~PlainObject() = default;
    virtual void Update() = 0;
};

std::unique_ptr<PlainObject> MakePlainCounter();

}  // namespace Zorvikon::Bench
