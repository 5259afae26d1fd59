// The range check and the flight.
#include "blocks/behaviour_player_attract.h"

#include <glm/glm.hpp>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/transform.h"

namespace ZorvikBase::Common::Scripts::Behaviours {

using namespace Zorvikon;

void Behaviour_PlayerAttract::OnEnabled()
{
    CallRepeating("CheckDistance", 0.1f, 0.1f, [this] { CheckDistance(); });
}

// A repeating call outlives disabling unless cancelled, and the next enabling would add a second
// one beside it.
void Behaviour_PlayerAttract::OnDisabled() { CancelAllCalls(); }

void Behaviour_PlayerAttract::OnFirstFrame() { myTransform = object(); }

void Behaviour_PlayerAttract::CheckDistance()
{
    // _isMoving is not set back, so once the flight has begun the later checks end here.
    if (_isMoving) return;
    const GameManager* game = GameManager::instance.Get(*this);
    const Transform* player = game ? game->playerTransform() : nullptr;
    if (player && glm::distance(player->Position(), transform().Position()) <= _range) _isMoving = true;
}

void Behaviour_PlayerAttract::OnFrame()
{
    if (!_isMoving) return;
    const GameManager* game = GameManager::instance.Get(*this);
    const Transform* player = game ? game->playerTransform() : nullptr;
    // With no player to follow the pickup waits in place and flies on when there is one again.
    if (!player) return;
    const glm::vec3 at = transform().Position();
    const glm::vec3 to = player->Position() - at;
    const float distance = glm::length(to);
    // A negative speed counts as 0; otherwise the pickup would fly away from the player.
    const float step = std::max(_speed, 0.0f) * engine().time().DeltaTime();
    // Landing exactly when the gap fits in one step prevents overshoot and keeps a distance of 0
    // out of the division. At 5 units a second and a 0.02 s frame the step is 0.1, so a gap of
    // 0.08 closes at once.
    transform().SetPosition(distance <= step ? player->Position() : at + to / distance * step);
}

}  // namespace ZorvikBase::Common::Scripts::Behaviours
