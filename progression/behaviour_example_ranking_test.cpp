// Sample competitors and their random scores.
#include "progression/behaviour_example_ranking_test.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "progression/manager_ranking.h"

// Registers each new competitor with the ranking by its transform, the same key SetNewScores uses
// later to give it a score. A count of 0 or below makes no competitors.
void Behaviour_ExampleRankingTest::OnFirstFrame()
{
    Manager_Ranking* ranking = Manager_Ranking::instance.Get(*this);
    if (!ranking) {
        Zorvikon::Log::Warning("\"" + Name() + "\" found no ranking to fill.");
        return;
    }
    _exampleCompetitors.clear();
    for (int i = 0; i < _numberOfCompetitors; ++i) {
        Zorvikon::Object& competitor = engine().Instantiate(_exampleCompetitor, _competitorsParent.Get());
        ranking->AddCompetitor(&competitor.transform());
        _exampleCompetitors.emplace_back(competitor);
    }
    CallLater("SetNewScores", 0.1f, [this] { SetNewScores(); });
}

// Looks the ranking up again, since it may be gone after the delay. A handle that no longer gives
// an object is skipped, so competitors removed meanwhile get no score.
void Behaviour_ExampleRankingTest::SetNewScores()
{
    Manager_Ranking* ranking = Manager_Ranking::instance.Get(*this);
    if (!ranking) return;
    for (const auto& handle : _exampleCompetitors)
        if (Zorvikon::Object* competitor = handle.Get())
            ranking->UpdateCompetitorScore(&competitor->transform(), static_cast<float>(engine().random().Range(0, 100)));
}
