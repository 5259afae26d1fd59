// The ranking: competitors ordered by score, best first, re-sorted after every score update.
//
// Competitors are added by their scene object's transform and never removed. The one whose
// root object is tagged "Player" is the player, shown as "YOU"; the others start as
// "Player" and a number from 1 to 99 until someone renames them.
#pragma once

#include <memory>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "progression/ranking_entry.h"

class Manager_Ranking : public Zorvikon::Component {
public:
    using Entry = std::shared_ptr<RankingEntry>;

    // The first manager; a later one removes itself.
    static inline Zorvikon::SingleInstance<Manager_Ranking> instance;

    int _numberOfEntriesHighlighted = 0;
    float _widthSizeModifier = 0.0f;
    float _widthPositionModifier = 0.0f;
    Zorvikon::WiredEvent<> _onRankingUpdated;
    Zorvikon::WiredEvent<> _onCompetitorAdded;
    Zorvikon::Event<Manager_Ranking, const Entry&> OnCompetitorAddedAction;

    int numberOfEntriesHighlighted() const { return _numberOfEntriesHighlighted; }
    float widthSizeModifier() const { return _widthSizeModifier; }
    float widthPositionModifier() const { return _widthPositionModifier; }
    float numberToWin() const { return _numberToWin; }
    const std::vector<Entry>& ranking() const { return _ranking; }
    Zorvikon::WiredEvent<>& onRankingUpdated() { return _onRankingUpdated; }

    // Appends the competitor (no re-sort) and announces it; the new entry, or none (with a
    // warning) for no competitor.
    Entry AddCompetitor(Zorvikon::Transform* competitor);
    // Sets the score of the competitor's first entry, then re-sorts, matched or not. A score
    // that is not a number is refused with a warning.
    void UpdateCompetitorScore(const Zorvikon::Transform* competitor, float newScore);
    void SetNumberToWin(float newValue) { _numberToWin = newValue; }
    // The entry's place from 0, or -1 when it is not in the ranking.
    int IndexOf(const RankingEntry& entry) const;

protected:
    void OnCreated() override;

private:
    void UpdateRanking();

    float _numberToWin = 0.0f;
    std::vector<Entry> _ranking;
};
