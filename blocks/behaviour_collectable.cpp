// Paying, then going away.
#include "blocks/behaviour_collectable.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"

namespace Zorvikon {

void Behaviour_Collectable::OnTriggerEnter(Collider& other) { Touched(other.object()); }

void Behaviour_Collectable::OnCollisionEnter(const Collision& collision)
{
    if (collision.collider) Touched(collision.collider->object());
}

void Behaviour_Collectable::Touched(const Object& other)
{
    if (_collisionTag.empty() || other.CompareTag(_collisionTag)) Collect();
}

void Behaviour_Collectable::Collect()
{
    // Collect is public, so this test stands here and covers direct calls as well as contacts.
    // ActiveInHierarchy also turns away a pickup hidden through a parent.
    if (IsPendingDestroy() || object().IsPendingDestroy() || !object().ActiveInHierarchy()) return;
    GameManager* game = GameManager::instance.Get(*this);
    if (!game) {
        // Returning here skips OnCollect and the removal too, so the pickup stays and can still be
        // collected later.
        Log::Error("The collectable \"" + Name() + "\" found no game manager; it pays nothing.");
        return;
    }
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
    const auto amount = static_cast<float>(_amountToAdd);
    switch (_collectableType) {
    case CollectableType::Score: game->AddScore(amount); break;
    case CollectableType::Coin: game->AddCoins(amount); break;
    case CollectableType::Gem: game->AddGems(amount); break;
    }
    OnCollect.Invoke();
    // Score has no save of its own here, so _save changes nothing for a Score pickup.
    if (_save) {
        if (_collectableType == CollectableType::Coin) game->SaveCoins();
        if (_collectableType == CollectableType::Gem) game->SaveGems();
    }
    // Destruction wins when both flags are set.
    if (_destroyAfterCollect)
        engine().Destroy(object());
    else if (_disableAfterCollect)
        object().SetActive(false);
}

}  // namespace Zorvikon
