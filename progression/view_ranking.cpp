// Making ranking rows and keeping them in order.
#include "progression/view_ranking.h"

#include <algorithm>

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "progression/manager_ranking.h"
#include "progression/view_ranking_entry.h"

// Destroyed rows are skipped, not erased, so the stored list may be longer than the result.
std::vector<View_RankingEntry*> View_Ranking::Rows() const
{
    std::vector<View_RankingEntry*> rows;
    for (const auto& row : _uiEntries)
        if (View_RankingEntry* live = row.Get()) rows.push_back(live);
    return rows;
}

// The enabling that precedes the first frame does nothing, so this does the same work for it.
// Listening starts before rows are made, so a competitor who joins while a row is being set up
// still gets one.
void View_Ranking::Initialize()
{
    initialized_ = true;
    SubscribeToEvents();
    AddMissingRows();
    Zorvikon::Extension_Component::DoOnNextFrame(*this, [this] { UpdateRankingUI(); });
}

void View_Ranking::OnEnabled()
{
    if (!initialized_) return;
    SubscribeToEvents();
    AddMissingRows();
    UpdateRankingUI();
}

void View_Ranking::SubscribeToEvents()
{
    // Both the first frame and every enabling come here; the flag keeps each listener registered
    // once.
    if (subscribed_) return;
    Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    if (!manager) {
        Zorvikon::Log::Warning("The ranking screen \"" + Name() + "\" found no ranking to show.");
        // The flag stays false, so the next enabling looks for a manager again.
        return;
    }
    manager->OnCompetitorAddedAction.Subscribe({this, &View_Ranking::AddEntryPosition});
    manager->onRankingUpdated().AddListener({this, &View_Ranking::UpdateRankingUI});
    subscribed_ = true;
}

void View_Ranking::UnsubscribeToEvents()
{
    if (!subscribed_) return;
    // Cleared even when the manager is already gone, so a later enabling can subscribe afresh.
    subscribed_ = false;
    Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    if (!manager) return;
    manager->OnCompetitorAddedAction.Unsubscribe({this, &View_Ranking::AddEntryPosition});
    manager->onRankingUpdated().RemoveListener({this, &View_Ranking::UpdateRankingUI});
}

void View_Ranking::AddMissingRows()
{
    const Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    if (!manager) return;
    const std::vector<View_RankingEntry*> rows = Rows();
    // A copy: making a row runs its code, which may touch the ranking.
    const std::vector<Manager_Ranking::Entry> ranking = manager->ranking();
    // Rows are matched by the entry they hold, not by its name, so two competitors with the same
    // name each keep a row.
    for (const Manager_Ranking::Entry& entry : ranking)
        if (std::none_of(rows.begin(), rows.end(), [&](const View_RankingEntry* row) { return row->myEntry() == entry; }))
            AddEntryPosition(entry);
}

void View_Ranking::AddEntryPosition(const std::shared_ptr<RankingEntry>& competitor)
{
    Zorvikon::Object* parent = _entryParent.Get();
    if (!parent || !competitor) {
        Zorvikon::Log::Warning("The ranking screen \"" + Name() + "\" has no entry parent for its rows.");
        return;
    }
    Zorvikon::Object& made = engine().Instantiate(_entryTemplate, parent);
    auto* row = made.GetComponent<View_RankingEntry>();
    if (!row) {
        Zorvikon::Log::Warning("The row template of \"" + Name() + "\" makes no View_RankingEntry; the row is dropped.");
        // The whole instance goes, or an object that no list knows of would stay under the entry
        // parent.
        engine().Destroy(made);
        return;
    }
    // Filled before it is listed and announced, so listeners find a finished row. The row is not
    // sorted here; its place is set by the next UpdateRankingUI.
    row->InitializeEntry(competitor);
    _uiEntries.emplace_back(row);
    _onUICompetitorAdded.Invoke();
}

void View_Ranking::UpdateRankingUI()
{
    const Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    Zorvikon::Object* parent = _entryParent.Get();
    // Checked before any row is moved, since a return halfway would leave rows under the dummy
    // parent.
    if (!manager || !parent) return;
    const std::vector<View_RankingEntry*> rows = Rows();
    // All rows leave the entry parent first and come back one at a time in ranking order, which
    // sets their order there. If rows stand as A, B, C and the ranking is C, A, B, they return as
    // C, A, B. A row whose competitor is no longer ranked matches nothing and stays under the
    // dummy parent.
    for (View_RankingEntry* row : rows) row->object().SetParent(_dummyParent.Get(), false);
    for (const Manager_Ranking::Entry& entry : manager->ranking()) {
        // A competitor without a row (none could be made) is left out.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const View_RankingEntry* each) { return each->myEntry() == entry; });
        if (row != rows.end()) (*row)->object().SetParent(parent, false);
    }
    // The layout is optional; without one the rows are still re-ordered, but nothing is rebuilt
    // here.
    if (auto* layout = parent->GetComponent<Zorvikon::VerticalLayout>()) layout->Rebuild();
    _onUIRankingUpdated.Invoke();
}
