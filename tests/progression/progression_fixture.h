// Progressions built in code over threshold lists, and a record of what the level-up
// actions heard, for the tests of the counters and of what reacts to them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "progression/behaviour_progression.h"
#include "progression/data_level_progress_list.h"
#include "progression/manager_progression.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

using Progression::Behaviour_Progression;
using Progression::Data_LevelProgressList;
using Progression::LevelProgressAutoType;
using Progression::Manager_Progression;

inline std::shared_ptr<Data_LevelProgressList> LevelList(std::vector<std::int64_t> thresholds,
                                                         LevelProgressAutoType type = LevelProgressAutoType::NONE,
                                                         int cap = 0)
{
    auto list = std::make_shared<Data_LevelProgressList>();
    list->autoType = type;
    list->levelCap = cap;
    list->progressList = std::move(thresholds);
    return list;
}

// One call of a level-up action: which action, which progression, at which level.
struct LevelUpCall {
    std::string action;
    std::string progression;
    int level;
    friend bool operator==(const LevelUpCall&, const LevelUpCall&) = default;
};

class ProgressionTest : public EngineTest {
protected:
    Behaviour_Progression& MakeProgression(const std::string& id, std::shared_ptr<Data_LevelProgressList> list,
                                           Object* parent = nullptr)
    {
        Engine::BuildScope build(engine());
        auto& progression = engine().CreateObject(id, parent).AddComponent<Behaviour_Progression>();
        progression._id = id;
        progression.SAVE_KEY = "PRG_";
        progression._dataProgress = std::move(list);
        return progression;
    }

    Manager_Progression& progressions() { return Manager_Progression::Of(engine()); }

    // An action that records its calls under `name`; kept so it can be removed again.
    Manager_Progression::LevelUpAction Recorder(const std::string& name)
    {
        return Manager_Progression::LevelUpAction([this, name](Behaviour_Progression& progression) {
            calls.push_back({name, progression.id(), progression.progressLevel()});
        });
    }

    std::vector<LevelUpCall> calls;
};

}  // namespace Zorvikon::Testing
