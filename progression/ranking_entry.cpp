// A competitor's record.
#include "progression/ranking_entry.h"

#include <utility>

#include "engine/object.h"

// A null transform is accepted and leaves the entry without a scene object. What is kept is a
// handle to the object, not a pointer to its transform.
RankingEntry::RankingEntry(std::string name, Zorvikon::Transform* competitorTransform, bool isPlayer, float score)
    : _isPlayer(isPlayer), _competitorName(std::move(name)), _competitorScore(score),
      _competitorTransform(competitorTransform ? &competitorTransform->object() : nullptr)
{
}

Zorvikon::Transform* RankingEntry::competitorTransform() const
{
    Zorvikon::Object* competitor = _competitorTransform.Get();
    return competitor ? &competitor->transform() : nullptr;
}

bool RankingEntry::IsOf(const Zorvikon::Transform* competitor) const
{
    // Null matches no entry, even one whose own handle is empty.
    return competitor && _competitorTransform == Zorvikon::Handle<Zorvikon::Object>(&competitor->object());
}

void RankingEntry::ChangeName(std::string newName)
{
    _competitorName = std::move(newName);
    // Raised after the store, so a listener that reads the name back gets the new one. An
    // unchanged name is announced too.
    _OnNameUpdated.Raise();
}

void RankingEntry::SetScore(float newScore)
{
    _competitorScore = newScore;
    _OnScoreUpdated.Raise();
}
