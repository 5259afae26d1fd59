// Target bookkeeping and the weighted draw.
#include "agents/manager_agents.h"

#include <algorithm>

#include "agents/behaviour_target_subscribe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/path_finder.h"
#include "engine/transform.h"

using namespace Zorvikon;

// Holds the targets that agents choose from and draws one by weight on request. The clean-up that
// drops destroyed, doomed or inactive targets runs before the list is handed out, searched or
// drawn from, so its users take the entries without testing them. A target dropped for being
// inactive comes back only through AddTarget. The first live manager becomes the instance, and a
// later one destroys itself without touching it.
void Manager_Agents::OnCreated()
{
    if (Manager_Agents* live = instance.Get(*this); live && live != this && !live->IsPendingDestroy()) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
}

void Manager_Agents::NewScan()
{
    if (PathFinder* finder = pathFinder())
        finder->Scan();
    else
        Log::Warning("The agents manager \"" + Name() + "\" has no path finder to scan.");
}

void Manager_Agents::AddTarget(Transform& target)
{
    CheckTargetsNulls();
    _targets.emplace_back(target.object());
}

void Manager_Agents::RemoveTarget(Transform& target)
{
    CheckTargetsNulls();
    const auto found = std::find_if(_targets.begin(), _targets.end(),
                                    [&](const Handle<Object>& entry) { return entry.Get() == &target.object(); });
    // The clean-up above may already have dropped this target, as it can be inactive or about to
    // be destroyed when it unregisters.
    if (found != _targets.end()) _targets.erase(found);
    CheckTargetsNulls();
}

std::vector<Handle<Object>>& Manager_Agents::GetTargets()
{
    CheckTargetsNulls();
    return _targets;
}

void Manager_Agents::CheckTargetsNulls()
{
    std::erase_if(_targets, [](const Handle<Object>& entry) {
        const Object* target = entry.Get();
        return !target || target->IsPendingDestroy() || !target->ActiveInHierarchy();
    });
}

Transform* Manager_Agents::GetTargetWithWeight()
{
    // The emptiness test comes after the clean-up: a list of only dead targets is empty.
    CheckTargetsNulls();
    if (_targets.empty()) return nullptr;
    _randomizerWeights.Clear();
    // Targets weighing 10, nothing and 30 enter the draw as 10, 10 and 30; the default serves only
    // those ahead of the first target with a weight.
    int weight = _weightDefault;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // A target without a weight of its own takes the weight of the one before it.
        if (const auto* subscribe = _targets[i].Get()->GetComponent<Behaviour_TargetSubscribe>()) weight = subscribe->weight();
        _randomizerWeights.Add(static_cast<int>(i), static_cast<float>(weight));
    }
    const std::optional<int> drawn = _randomizerWeights.Draw(engine().random());
    if (!drawn) {
        Log::Error("The agents manager \"" + Name() + "\" has targets but none with a weight above 0; no target is drawn.");
        return nullptr;
    }
    // The drawn key is the index given to Add, and it still fits because _targets has not changed
    // since.
    return &_targets[static_cast<std::size_t>(*drawn)].Get()->transform();
}
