// A ranking manager and competitors as plain scene objects, for the ranking's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "progression/manager_ranking.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class RankingTest : public EngineTest {
protected:
    // The engine belongs to the base class, which is constructed before this member, so the
    // manager exists before a test body starts.
    Manager_Ranking& manager = engine().CreateObject("Ranking").AddComponent<Manager_Ranking>();

    Transform& Competitor(const std::string& name, const std::string& tag = std::string(Object::kUntagged))
    {
        Object& object = engine().CreateObject(name);
        object.SetTag(tag);
        return object.transform();
    }
    Transform& Added(const std::string& name)
    {
        Transform& competitor = Competitor(name);
        // The manager gives the entry a display name of its own, so Order reads the names of the
        // scene objects.
        manager.AddCompetitor(&competitor);
        return competitor;
    }
    // The competitors' object names, best first.
    std::vector<std::string> Order() const
    {
        std::vector<std::string> order;
        for (const auto& entry : manager.ranking()) {
            // Null once the competitor is destroyed; its entry stays in the ranking and still
            // takes a place in the order.
            const Transform* competitor = entry->competitorTransform();
            order.push_back(competitor ? competitor->object().Name() : "(gone)");
        }
        return order;
    }
};

}  // namespace Zorvikon::Testing
