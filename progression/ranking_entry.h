// One competitor of a ranking: its name, score and scene object, with change notifications.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/handle.h"

namespace Zorvikon {
class Object;
class Transform;
}  // namespace Zorvikon

class RankingEntry {
public:
    RankingEntry(std::string name, Zorvikon::Transform* competitorTransform, bool isPlayer, float score);

    bool isPlayer() const { return _isPlayer; }
    const std::string& competitorName() const { return _competitorName; }
    float competitorScore() const { return _competitorScore; }
    // The competitor's transform; none once its object is destroyed (the entry stays).
    Zorvikon::Transform* competitorTransform() const;
    // Whether this entry is the one of that competitor (a destroyed one stays itself).
    bool IsOf(const Zorvikon::Transform* competitor) const;

    // Store the value, then raise the matching list.
    void ChangeName(std::string newName);
    void SetScore(float newScore);

    Zorvikon::Event<RankingEntry> _OnScoreUpdated;
    Zorvikon::Event<RankingEntry> _OnNameUpdated;

private:
    bool _isPlayer;
    std::string _competitorName;
    float _competitorScore;
    Zorvikon::Handle<Zorvikon::Object> _competitorTransform;
};
