// The ranking screen: one row per competitor, kept in ranking order under the entry parent
// (give it a VerticalLayout to stack the rows).
//
// It starts on its first frame with the competitors already there and follows the ranking
// while it is enabled: disabled (a closed panel), it stops listening; enabled again, it adds
// rows for competitors that came meanwhile and puts every row in its current place.
#pragma once

#include <memory>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"

class RankingEntry;
class View_RankingEntry;

namespace Zorvikon {
class Object;
}

class View_Ranking : public Zorvikon::Component {
public:
    // Holds the rows while they are re-ordered (keep it active, so the rows stay enabled).
    Zorvikon::Handle<Zorvikon::Object> _dummyParent;
    Zorvikon::Handle<Zorvikon::Object> _entryParent;
    // Each row is made from this; its root carries a View_RankingEntry.
    Zorvikon::ObjectTemplate _entryTemplate;
    Zorvikon::WiredEvent<> _onUIRankingUpdated;
    Zorvikon::WiredEvent<> _onUICompetitorAdded;

    // The rows in the order they were made.
    std::vector<View_RankingEntry*> Rows() const;

protected:
    void OnFirstFrame() override { Initialize(); }
    void OnEnabled() override;
    void OnDisabled() override { UnsubscribeToEvents(); }

private:
    void Initialize();
    void SubscribeToEvents();
    void UnsubscribeToEvents();
    void AddEntryPosition(const std::shared_ptr<RankingEntry>& competitor);
    void AddMissingRows();
    void UpdateRankingUI();

    std::vector<Zorvikon::Handle<View_RankingEntry>> _uiEntries;
    bool initialized_ = false;
    bool subscribed_ = false;
};
