// A fresh engine per test: settings in memory, a pinned clock, a fixed seed, and every log
// line captured so tests can assert on it and the output stays quiet.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Testing {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Replaces the engine by a new one (a "restart") over the given settings store.
    void Restart(std::unique_ptr<SettingsStore> settings = nullptr);
    void Frames(int count, float seconds = kFrameSeconds);
    Engine& engine() const { return *engine_; }

    LogCapture log;
    std::shared_ptr<ManualClock> clock;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace Zorvikon::Testing
