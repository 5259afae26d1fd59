// The merge rule: blocks carry an identifier and a table of combinations; two or more blocks
// whose identifiers cover a combination merge into a new object made from its result
// template. The rule knows nothing of grids, so other components reuse it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/object_template.h"

namespace Zorvikon {

class Transform;

struct Combination {
    std::vector<std::string> _ids;  // repetitions count
    ObjectTemplate _resultTemplate;

    const std::vector<std::string>& ids() const { return _ids; }
    const ObjectTemplate& resultTemplate() const { return _resultTemplate; }
};

class Data_PossibleCombinations {
public:
    // In priority order.
    std::vector<Combination> _possibleCombinations;

    // The result template of the first combination whose identifiers all appear among
    // `ids` (as often as listed; order and extra identifiers do not matter), even when that
    // template is not set; nullptr when none matches. An empty combination matches all.
    const ObjectTemplate* TryToMerge(const std::vector<std::string>& ids) const;
};

class Behaviour_Mergeable : public Component {
public:
    std::string _id;
    std::shared_ptr<const Data_PossibleCombinations> _combinations;
    WiredEvent<> OnMerge;      // took part in a successful merge
    WiredEvent<> OnMergeFail;  // took part in a merge that found no combination

    const std::string& id() const { return _id; }

    // Merges this block (which stays in place) with another, by the identifiers (other's,
    // own): on a match one result is made at this block's position, unrotated, as a root
    // object, and OnMerge is raised on this block, then on the other; otherwise `result`
    // is nullptr and OnMergeFail is raised in the same order. The blocks themselves are
    // neither moved nor removed.
    void Merge(Behaviour_Mergeable& otherMergeable, Transform*& result);
    // The same with several others, by the identifiers (own, then the others' in order),
    // raising on this block first and then on each other in order.
    void Merge(const std::vector<Behaviour_Mergeable*>& otherMergeables, Transform*& result);

    void WasMerged() { OnMerge.Invoke(); }
    void MergeFailed() { OnMergeFail.Invoke(); }

private:
    bool CanMerge(const std::vector<std::string>& ids) const;
    void Finish(const std::vector<std::string>& ids, const std::vector<Behaviour_Mergeable*>& others,
                Transform*& result);
};

}  // namespace Zorvikon
