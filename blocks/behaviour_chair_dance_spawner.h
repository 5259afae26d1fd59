// On its first frame, places each template's objects on spawn points drawn at random, each
// point used once across all templates: a template of -1 times fills the points the ones
// before it left free; objects past the last point stand at the world origin. Spawn points
// destroyed before then are passed over.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/object_template.h"

struct SpawnableTemplate {
    Zorvikon::ObjectTemplate _template;
    int _spawnTimes = -1;  // -1: as many as there are points left
    Zorvikon::Handle<Zorvikon::Object> _parent;

    const Zorvikon::ObjectTemplate& objectTemplate() const { return _template; }
    int spawnTimes() const { return _spawnTimes; }
    Zorvikon::Object* parent() const { return _parent.Get(); }
};

class Behaviour_ChairDanceSpawner : public Zorvikon::Component {
public:
    bool _spawnInRandomOrder = true;  // kept for content: points are always drawn at random
    std::vector<SpawnableTemplate> _spawnableTemplates;
    std::vector<Zorvikon::Handle<Zorvikon::Object>> _spawnPoints;

protected:
    void OnFirstFrame() override;
};
