// Adding competitors and keeping them in score order.
#include "progression/manager_ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"

namespace {

bool IsTaggedPlayer(const Zorvikon::Transform& competitor)
{
    // Only the topmost object's tag decides; a tag on the competitor itself counts only when it
    // has no parent.
    const Zorvikon::Object* root = &competitor.object();
    while (root->Parent()) root = root->Parent();
    return root->CompareTag("Player");
}

// A score that is no number sorts last, so the order stays a strict one.
float SortKey(float score) { return std::isnan(score) ? -std::numeric_limits<float>::infinity() : score; }

}  // namespace

void Manager_Ranking::OnCreated()
{
    Manager_Ranking* existing = instance.Get(*this);
    if (existing && existing != this) {
        // Returns without touching `instance`, so the first manager stays the registered one.
        engine().Destroy(*this);
        return;
    }
    instance = this;
}

Manager_Ranking::Entry Manager_Ranking::AddCompetitor(Zorvikon::Transform* competitor)
{
    if (!competitor) {
        Zorvikon::Log::Warning("\"" + Name() + "\" was asked to add no competitor; nothing is added.");
        return nullptr;
    }
    // The upper bound is exclusive. Numbers are not checked against earlier ones, so two
    // competitors can get the same name.
    const int number = engine().random().Range(1, 100);
    const bool isPlayer = IsTaggedPlayer(*competitor);
    auto entry = std::make_shared<RankingEntry>("Player" + std::to_string(number), competitor, isPlayer, 0.0f);
    if (isPlayer) entry->ChangeName("YOU");
    // Appended before the events are raised, so listeners already find the entry in the ranking.
    _ranking.push_back(entry);
    _onCompetitorAdded.Invoke();
    OnCompetitorAddedAction.Raise(entry);
    return entry;
}

void Manager_Ranking::UpdateCompetitorScore(const Zorvikon::Transform* competitor, float newScore)
{
    if (std::isnan(newScore)) {
        Zorvikon::Log::Warning("\"" + Name() + "\" refuses a score that is no number.");
        return;
    }
    // Matches by transform and stops at the first hit, so a competitor added twice has only its
    // earlier-placed entry scored.
    auto found = std::find_if(_ranking.begin(), _ranking.end(), [&](const Entry& entry) { return entry->IsOf(competitor); });
    if (found != _ranking.end()) (*found)->SetScore(newScore);
    UpdateRanking();
}

int Manager_Ranking::IndexOf(const RankingEntry& entry) const
{
    // Compares addresses, not names or scores, so an equal-looking entry is not mistaken for this
    // one. The place holds only until the next re-sort.
    for (std::size_t i = 0; i < _ranking.size(); ++i)
        if (_ranking[i].get() == &entry) return static_cast<int>(i);
    return -1;
}

void Manager_Ranking::UpdateRanking()
{
    // A new list, so a walk over the old one (a listener's) stays valid.
    std::vector<Entry> sorted = _ranking;
    // Stable, so ties keep their present order: A 5, B 9, C 5 becomes B, A, C. SortKey is needed
    // because comparing NaN directly would break the strict ordering the sort requires.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return SortKey(a->competitorScore()) > SortKey(b->competitorScore());
    });
    _ranking = std::move(sorted);
    _onRankingUpdated.Invoke();
}
