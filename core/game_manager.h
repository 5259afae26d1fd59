// The game manager: game state, the score/coins/gems counters, days since the last opening,
// and the registries of player, enemies, identified objects and global objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/delegate.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

namespace Zorvikon {

class Behaviour_ID;
class Object;
class Transform;

class GameManager : public Component {
public:
    // The most recently created game manager of its engine; empty once it is destroyed.
    static inline SingleInstance<GameManager> instance;

    static constexpr std::string_view GAME_OPEN_KEY = "Last Game Open Date";
    static constexpr std::string_view COINS_KEY = "coins";
    static constexpr std::string_view GEMS_KEY = "gems";

    using OnPlayDelegate = Delegate<void()>;
    using OnWinDelegate = Delegate<void()>;
    using OnLoseDelegate = Delegate<void()>;
    using OnPauseDelegate = Delegate<void()>;
    using OnWaitDelegate = Delegate<void()>;
    using OnStopDelegate = Delegate<void()>;
    using OnUpdateScoreDelegate = Delegate<void()>;
    using OnUpdateCoinsDelegate = Delegate<void()>;
    using OnUpdateGemsDelegate = Delegate<void()>;
    using OnRemoveEnemyDelegate = Delegate<void()>;

    GameState gameState = GameState::Pause;
    float score = 0.0f;
    float coins = 0.0f;
    float gems = 0.0f;
    int gameClosedDayCount = 0;
    bool canLoadCoinsOnStart = true;
    bool canLoadGemOnStart = true;
    std::vector<Handle<Object>> globalObjs;

    Event<GameManager> OnPlay;
    Event<GameManager> OnWin;
    Event<GameManager> OnLose;
    Event<GameManager> OnPause;
    Event<GameManager> OnWait;
    Event<GameManager> OnStop;
    Event<GameManager> OnUpdateScore;
    Event<GameManager> OnUpdateCoins;
    Event<GameManager> OnUpdateGems;
    Event<GameManager> OnRemoveEnemy;

    // State changes: the state is written before its list is raised.
    void PlayGame();
    void PlayGameDelayed(float delay);
    void PauseGame();
    void WaitGame();
    void StopGame();
    // Both do nothing once the state is Win or Lose.
    void WinGame();
    void LoseGame();

    // Counters: the add operations raise their list but never save.
    void AddScore(float amount);
    void AddCoins(float amount);
    void AddGems(float amount);
    void SaveCoins();
    void SaveGems();
    void LoadCoins();
    void LoadGems();
    void ClearCoins();
    void ClearGems();
    // The counters' values now become the level's start values (taken on the first frame;
    // again by games whose levels follow each other inside one scene).
    void CaptureStartValues();
    float startScore() const { return _startScore; }
    float startCoins() const { return _startCoins; }
    float startGems() const { return _startGems; }

    // Registries. A registered transform whose object was destroyed reads as absent.
    void SetPlayer(Transform* newPlayerTransform);
    Transform* playerTransform() const;
    void AddEnemy(Transform& newEnemyTransform);
    void RemoveEnemy(Transform& enemyTransformToRemove);
    std::vector<Transform*> enemiesTransform() const;
    // Entries whose component was destroyed are passed over.
    Object* GetObjectOfId(std::string_view id) const;
    Object* GetGlobalObj(std::string_view objName) const;
    std::vector<Handle<Behaviour_ID>>& objectsWithID() { return _objectsWithID; }
    const std::vector<Handle<Behaviour_ID>>& objectsWithID() const { return _objectsWithID; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void GetObjectsWithID();
    void CalculateGameClosedDays();
    void SaveGameOpenDay();

    float _startScore = 0.0f;
    float _startCoins = 0.0f;
    float _startGems = 0.0f;
    Handle<Object> _playerTransform;
    std::vector<Handle<Object>> _enemiesTransform;
    std::vector<Handle<Behaviour_ID>> _objectsWithID;
};

}  // namespace Zorvikon
