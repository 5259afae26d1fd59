// The registry of the targets agents walk to, with their weights, and the owner of the
// path finder the agents walk on.
//
// Targets are held weakly: one that was destroyed or whose object is inactive is dropped at
// the next clean-up (CheckTargetsNulls), which every read of the list runs first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ai/weighted_selector.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/navigation/path_finder.h"
#include "engine/single_instance.h"

namespace Zorvikon {
class Transform;
}  // namespace Zorvikon

class Manager_Agents : public Zorvikon::Component {
public:
    enum class FindMethod : std::int32_t { Distance = 0, Weight = 1, DistanceAndWeights = 2, CustomMethod = 3 };

    // The live manager of its engine; a second one created beside it removes itself.
    static inline Zorvikon::SingleInstance<Manager_Agents> instance;

    FindMethod _findMethod = FindMethod::Distance;
    // The weight of a target without a Behaviour_TargetSubscribe before any that has one.
    int _weightDefault = 10;
    Zorvikon::Handle<Zorvikon::PathFinder> _pathFinder;
    std::vector<Zorvikon::Handle<Zorvikon::Object>> _targets;

    FindMethod findMethod() const { return _findMethod; }
    Zorvikon::PathFinder* pathFinder() const { return _pathFinder.Get(); }

    // Scans the path finder's grid again, after obstacles changed.
    void NewScan();
    // Duplicates are not checked.
    void AddTarget(Zorvikon::Transform& target);
    // Removes the first occurrence.
    void RemoveTarget(Zorvikon::Transform& target);
    // The list itself, cleaned.
    std::vector<Zorvikon::Handle<Zorvikon::Object>>& GetTargets();
    // A target drawn in proportion to its weight; nothing when there are no targets or no
    // weight above 0 (the latter is logged).
    Zorvikon::Transform* GetTargetWithWeight();
    void CheckTargetsNulls();

protected:
    void OnCreated() override;

private:
    Zorvikon::WeightedSelector<int> _randomizerWeights;
};
