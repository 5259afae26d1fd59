/*
 * Matches identifier lists against the combination table and makes the result object. Both Merge
 * overloads build a list and hand it to Finish, which asks CanMerge, then either tells the blocks
 * of the failure or instantiates the template and tells them of the success.
 */
#include "gridmerge/mergeable.h"

#include <algorithm>

#include "engine/engine.h"

namespace Zorvikon {

const ObjectTemplate* Data_PossibleCombinations::TryToMerge(const std::vector<std::string>& ids) const
{
    for (const Combination& combination : _possibleCombinations) {
        // Each identifier strikes at most one entry from a fresh copy, so {"a", "a"} is not
        // covered by "a", "b" but is by "a", "b", "a".
        std::vector<std::string> missing = combination._ids;
        for (const std::string& id : ids)
            if (auto found = std::find(missing.begin(), missing.end(), id); found != missing.end()) missing.erase(found);
        if (missing.empty()) return &combination._resultTemplate;
    }
    return nullptr;
}

bool Behaviour_Mergeable::CanMerge(const std::vector<std::string>& ids) const
{
    // A match whose template is not set fails the merge; later combinations are not tried, since
    // the search ends at the first match.
    const ObjectTemplate* result = _combinations ? _combinations->TryToMerge(ids) : nullptr;
    return result && result->IsSet();
}

void Behaviour_Mergeable::Merge(Behaviour_Mergeable& otherMergeable, Transform*& result)
{
    Finish({otherMergeable.id(), _id}, {&otherMergeable}, result);
}

void Behaviour_Mergeable::Merge(const std::vector<Behaviour_Mergeable*>& otherMergeables, Transform*& result)
{
    std::vector<std::string> ids{_id};
    for (const Behaviour_Mergeable* other : otherMergeables) ids.push_back(other->id());
    Finish(ids, otherMergeables, result);
}

void Behaviour_Mergeable::Finish(const std::vector<std::string>& ids, const std::vector<Behaviour_Mergeable*>& others,
                                 Transform*& result)
{
    result = nullptr;
    if (!CanMerge(ids)) {
        MergeFailed();
        for (Behaviour_Mergeable* other : others) other->MergeFailed();
        return;
    }
    // CanMerge has just found a set template for these same identifiers, so neither pointer is
    // null here.
    const ObjectTemplate& made = *_combinations->TryToMerge(ids);
    result = &engine().Instantiate(made, transform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)).transform();
    // Reactions may destroy the blocks; that waits for the end of the frame, so every one
    // of them hears of the merge.
    WasMerged();
    for (Behaviour_Mergeable* other : others) other->WasMerged();
}

}  // namespace Zorvikon
