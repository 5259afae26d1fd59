/*
 * Builds one engine per test and can replace it with another. Each engine gets the same seed and
 * the same clock object, so the time carries over a restart while the old engine's own state goes.
 */
#include "tests/support/engine_fixture.h"

#include "engine/standard_modules.h"

namespace Zorvikon::Testing {

EngineTest::EngineTest() : clock(std::make_shared<ManualClock>(*DateTime::FromCivil(2026, 12, 23, 12, 0, 0)))
{
    Restart();
}

EngineTest::~EngineTest() { engine_.reset(); }

void EngineTest::Restart(std::unique_ptr<SettingsStore> settings)
{
    // The old engine ends before its successor is built, so the two never exist together.
    engine_.reset();
    Engine::Config config;
    config.seed = 12345;
    config.clock = clock;
    config.settings = std::move(settings);
    config.resourcesRoot = ZORVIKON_TEST_RESOURCES_DIR;
    engine_ = std::make_unique<Engine>(std::move(config));
    AddStandardModules(*engine_);
}

void EngineTest::Frames(int count, float seconds)
{
    for (int i = 0; i < count; ++i) engine_->Tick(seconds);
}

}  // namespace Zorvikon::Testing
