// The tweens of one engine, advanced in its animation phase: a module (engine/engine_module.h).
#pragma once

#include <memory>
#include <vector>

#include "engine/engine_module.h"
#include "engine/tween/tween.h"

namespace Zorvikon {

class Engine;

class TweenRunner : public EngineModule {
public:
    static TweenRunner& Of(Engine& engine);
    explicit TweenRunner(Engine& engine);

    void Add(std::shared_ptr<detail::TweenCore> core) { tweens_.push_back(std::move(core)); }
    const std::vector<std::shared_ptr<detail::TweenCore>>& Tweens() const { return tweens_; }

private:
    void Advance();

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace Zorvikon
