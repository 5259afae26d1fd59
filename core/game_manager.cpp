// The game manager's state changes, counters, registries and first-frame bookkeeping.
#include "core/game_manager.h"

#include <algorithm>
#include <limits>

#include "core/behaviour_id.h"
#include "core/open_date_text.h"
#include "core/save_switch.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

// Day count used when the settings hold no last-open entry. A 0 there would read the same as a
// second opening on one day.
constexpr int kNeverOpenedDayCount = 9999999;

// Asked by WinGame and LoseGame. The other four state changes skip it, so a final state can still
// be left through them.
bool IsFinal(GameState state) { return state == GameState::Win || state == GameState::Lose; }

}  // namespace

void GameManager::PlayGame()
{
    gameState = GameState::Play;
    OnPlay.Raise();
}

void GameManager::PlayGameDelayed(float delay) { CallLater("PlayGame", delay, [this] { PlayGame(); }); }

void GameManager::PauseGame()
{
    gameState = GameState::Pause;
    OnPause.Raise();
}

void GameManager::WaitGame()
{
    gameState = GameState::Wait;
    OnWait.Raise();
}

void GameManager::StopGame()
{
    gameState = GameState::Stop;
    OnStop.Raise();
}

void GameManager::WinGame()
{
    // The first final state holds: a win asked for after a loss returns before the write, and
    // OnWin is not raised.
    if (IsFinal(gameState)) return;
    gameState = GameState::Win;
    OnWin.Raise();
}

void GameManager::LoseGame()
{
    if (IsFinal(gameState)) return;
    gameState = GameState::Lose;
    OnLose.Raise();
}

void GameManager::AddScore(float amount)
{
    score += amount;
    OnUpdateScore.Raise();
}

void GameManager::AddCoins(float amount)
{
    coins += amount;
    OnUpdateCoins.Raise();
}

void GameManager::AddGems(float amount)
{
    gems += amount;
    OnUpdateGems.Raise();
}

void GameManager::SaveCoins() { engine().settings().SetFloat(COINS_KEY, coins); }
void GameManager::SaveGems() { engine().settings().SetFloat(GEMS_KEY, gems); }
// Counters are never negative: a stored one is brought back into range with a warning.
void GameManager::LoadCoins()
{
    coins = engine().settings().GetFloatInRange(COINS_KEY, 0.0f, 0.0f, std::numeric_limits<float>::max());
}
void GameManager::LoadGems()
{
    gems = engine().settings().GetFloatInRange(GEMS_KEY, 0.0f, 0.0f, std::numeric_limits<float>::max());
}

void GameManager::ClearCoins()
{
    // The stored entry and the running value are zeroed together, so a later LoadCoins cannot
    // bring the old amount back. OnUpdateCoins is not raised here.
    engine().settings().SetFloat(COINS_KEY, 0.0f);
    coins = 0.0f;
}

void GameManager::ClearGems()
{
    engine().settings().SetFloat(GEMS_KEY, 0.0f);
    gems = 0.0f;
}

void GameManager::SetPlayer(Transform* newPlayerTransform)
{
    // Keeps a handle to the object, not the transform pointer, so playerTransform() can tell when
    // the player has been destroyed. A null argument empties the handle.
    _playerTransform = newPlayerTransform ? Handle<Object>(newPlayerTransform->object()) : Handle<Object>();
}

Transform* GameManager::playerTransform() const
{
    Object* player = _playerTransform.Get();
    return player ? &player->transform() : nullptr;
}

void GameManager::AddEnemy(Transform& newEnemyTransform)
{
    Object& enemy = newEnemyTransform.object();
    // Compared by object, so one object is listed at most once, and the single erase in
    // RemoveEnemy is enough to take it out.
    if (std::find(_enemiesTransform.begin(), _enemiesTransform.end(), &enemy) != _enemiesTransform.end()) {
        Log::Warning("Cannot add the transform `" + enemy.Name() +
                     "` as an enemy becausethat already exist as an enemy...");
        return;
    }
    _enemiesTransform.emplace_back(enemy);
}

void GameManager::RemoveEnemy(Transform& enemyTransformToRemove)
{
    Object& enemy = enemyTransformToRemove.object();
    auto found = std::find(_enemiesTransform.begin(), _enemiesTransform.end(), &enemy);
    if (found == _enemiesTransform.end()) {
        Log::Warning("Cannot remove `" + enemy.Name() + "` because they don`t exist as enemy...");
        return;
    }
    _enemiesTransform.erase(found);
    // Raised after the erase, so a listener that calls enemiesTransform() gets the list without
    // this enemy. A removal that finds nothing raises nothing.
    OnRemoveEnemy.Raise();
}

std::vector<Transform*> GameManager::enemiesTransform() const
{
    // Built anew on each call. Handles of destroyed enemies are passed over but stay in
    // _enemiesTransform, so its size can exceed the number returned here.
    std::vector<Transform*> enemies;
    for (const Handle<Object>& enemy : _enemiesTransform)
        if (Object* live = enemy.Get()) enemies.push_back(&live->transform());
    return enemies;
}

Object* GameManager::GetObjectOfId(std::string_view id) const
{
    // The identifier is read during the search, so a SetID takes effect on the next call. With
    // duplicates the earliest entry wins.
    for (const Handle<Behaviour_ID>& entry : _objectsWithID) {
        const Behaviour_ID* identified = entry.Get();
        if (identified && identified->ID() == id) return &identified->object();
    }
    return nullptr;
}

Object* GameManager::GetGlobalObj(std::string_view objName) const
{
    for (const Handle<Object>& global : globalObjs) {
        Object* live = global.Get();
        if (live && live->Name() == objName) return live;
    }
    return nullptr;
}

void GameManager::OnCreated()
{
    // Published at creation, before the first-frame lookups of components created alongside it,
    // such as Behaviour_ID.
    instance = this;
    if (canLoadCoinsOnStart) LoadCoins();
    if (canLoadGemOnStart) LoadGems();
    GetObjectsWithID();
}

void GameManager::OnFirstFrame()
{
    // Coins and gems are loaded and saved whatever the switch says; it governs the scene
    // flow's saved position only.
    if (SaveSwitch::HasReader(engine()) && !SaveSwitch::IsEnabled(engine().settings()))
        Log::Error("SAVE/LOAD PROGRESS IS DISABLE!");
    // Coins and gems were loaded in OnCreated where their switches allow it, so the start values
    // already include the saved amounts.
    CaptureStartValues();
    CalculateGameClosedDays();
    // Later, so this run's day count comes from the previous run's entry.
    CallLater("SaveGameOpenDay", 1.0f, [this] { SaveGameOpenDay(); });
}

void GameManager::CaptureStartValues()
{
    _startScore = score;
    _startCoins = coins;
    _startGems = gems;
}

void GameManager::GetObjectsWithID()
{
    std::vector<Behaviour_ID*> found = engine().FindComponentsOfType<Behaviour_ID>(true);
    // With nothing found the registry is left as it is; otherwise assign replaces it whole,
    // dropping entries made before this call.
    if (found.empty()) return;
    _objectsWithID.assign(found.begin(), found.end());
}

void GameManager::CalculateGameClosedDays()
{
    SettingsStore& settings = engine().settings();
    if (!settings.HasKey(GAME_OPEN_KEY)) {
        gameClosedDayCount = kNeverOpenedDayCount;
        return;
    }
    // An entry that does not read back counts from the first day of year 1.
    DateTime lastOpen = ParseOpenDate(settings.GetString(GAME_OPEN_KEY)).value_or(DateTime{});
    // Measured from today's midnight, while the stored moment carries its time of day. An entry
    // written at 10:00 today gives a span of -10 hours, which the integer division below cuts to 0
    // days.
    std::int64_t span = engine().clock().LocalNow().Date().ticks - lastOpen.ticks;
    gameClosedDayCount = static_cast<int>(span / DateTime::TicksPerDay);
}

void GameManager::SaveGameOpenDay()
{
    engine().settings().SetString(GAME_OPEN_KEY, FormatOpenDate(engine().clock().LocalNow()));
}

}  // namespace Zorvikon
