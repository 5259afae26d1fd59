// A sample for trying a ranking screen out: makes competitors from a template and, a tenth
// of a second later, gives each a random score from 0 to 99.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"

class Behaviour_ExampleRankingTest : public Zorvikon::Component {
public:
    int _numberOfCompetitors = 0;
    Zorvikon::ObjectTemplate _exampleCompetitor;
    Zorvikon::Handle<Zorvikon::Object> _competitorsParent;

    const std::vector<Zorvikon::Handle<Zorvikon::Object>>& exampleCompetitors() const { return _exampleCompetitors; }

protected:
    void OnFirstFrame() override;

private:
    void SetNewScores();

    std::vector<Zorvikon::Handle<Zorvikon::Object>> _exampleCompetitors;
};
