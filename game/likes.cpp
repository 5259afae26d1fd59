// Adding, removing and converting likes, the likes table and the saved counts.
#include "game/likes.h"

#include <cstdint>
#include <limits>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "store/data_store_item.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {
namespace {

// Clamps a 64-bit result into the 32-bit range: 2147483650 becomes 2147483647. The limits are held
// as 64-bit values so that the comparison happens before anything is narrowed.
std::int32_t Saturated(std::int64_t value)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value > largest ? largest : value < smallest ? smallest : value);
}

// Widens before adding, because overflow in a signed 32-bit addition is undefined behaviour and
// could not be detected afterwards.
std::int32_t SaturatingAdd(std::int32_t count, std::int32_t amount)
{
    return Saturated(static_cast<std::int64_t>(count) + amount);
}

using FloatHandler = void (Manager_GLP_Likes::*)(float);

}  // namespace

// Both counts grow by the same amount; they drift apart because a reset clears the progress and
// leaves the total.
void Manager_GLP_Likes::AddLike(std::int32_t amount)
{
    _totalLikes = SaturatingAdd(_totalLikes, amount);
    _progressLikes = SaturatingAdd(_progressLikes, amount);
    // Raised before the save: a level-up during the raise resets the progress that is saved.
    if (OnAddLike) OnAddLike->Raise();
    Save();
}

// Exists to fit the float channel. _likesOfItem is a 32-bit integer, so the call picks the integer
// overload and does not recurse.
void Manager_GLP_Likes::AddLike(float /*amount*/) { AddLike(_likesOfItem); }

void Manager_GLP_Likes::AddLikesFromItem() { AddLike(_likesOfItem); }

void Manager_GLP_Likes::RemoveLike(std::int32_t amount)
{
    // Leaves before the raise and the save, so listeners hear nothing when there was nothing to
    // take.
    if (_totalLikes <= 0) return;
    // Each count is floored on its own: with a total of 5 and a progress of 2, removing 4 leaves 1
    // and 0.
    _totalLikes = Saturated(static_cast<std::int64_t>(_totalLikes) - amount);
    _progressLikes = Saturated(static_cast<std::int64_t>(_progressLikes) - amount);
    if (_totalLikes < 0) _totalLikes = 0;
    if (_progressLikes < 0) _progressLikes = 0;
    if (OnRemoveLike) OnRemoveLike->Raise();
    Save();
}

// Pays the progress likes but does not clear them; ResetProgressLikes, registered second on the
// same channel, does that.
void Manager_GLP_Likes::ConvertLikesToMoney()
{
    GameManager* gameManager = GameManager::instance.Get(*this);
    if (!gameManager) {
        Log::Warning("No game manager to pay " + std::to_string(_progressLikes) + " progress likes to; the conversion is skipped.");
        return;
    }
    gameManager->AddCoins(static_cast<float>(_progressLikes));
    gameManager->SaveCoins();
    // Raised once the coins are saved and before the reset handler runs, so a listener can still
    // read the amount paid from progressLikes().
    if (OnConversionEnd) OnConversionEnd->Raise();
}

void Manager_GLP_Likes::ResetProgressLikes()
{
    // With the flag off the progress carries on growing through level-ups and conversions.
    if (_autoResetProgress) _progressLikes = 0;
}

std::int32_t Manager_GLP_Likes::GetLikeAmountFromItem(std::string_view itemID) const
{
    const LikesPerItem* row = FindRow(itemID);
    return row ? row->likes : 0;
}

void Manager_GLP_Likes::LoadLikesFromStore(const std::string& itemID)
{
    // An item without a row leaves the current likes per selfie as they are, whereas
    // GetLikeAmountFromItem answers 0 for it.
    if (const LikesPerItem* row = FindRow(itemID)) _likesOfItem = row->likes;
}

// The first matching row wins, so a later duplicate has no effect. The pointer leads into
// _itemLikesSetup and is good until that vector changes.
const LikesPerItem* Manager_GLP_Likes::FindRow(std::string_view itemID) const
{
    for (const LikesPerItem& row : _itemLikesSetup) {
        if (!row.item) {
            Log::Warning("A row of the likes table of \"" + Name() + "\" names no item; it is passed over.");
            continue;
        }
        if (row.item->id == itemID) return &row;
    }
    return nullptr;
}

void Manager_GLP_Likes::OnCreated()
{
    // Loaded before the instance is published, so whoever finds the manager through it sees the
    // saved counts.
    Load();
    instance = this;
}

void Manager_GLP_Likes::OnEnabled() { SubscribeToEvents(); }

void Manager_GLP_Likes::OnDisabled() { UnsubscribeToEvents(); }

// Runs at each enable and skips channels that are not set, so the wiring must be done before the
// component is enabled.
void Manager_GLP_Likes::SubscribeToEvents()
{
    // Payout before reset: both sit on the same channel in this order.
    if (OnConversionButtonDown) {
        KeepUntilDisabled(OnConversionButtonDown->Register({this, &Manager_GLP_Likes::ConvertLikesToMoney}));
        KeepUntilDisabled(OnConversionButtonDown->Register({this, &Manager_GLP_Likes::ResetProgressLikes}));
    }
    // AddLike is overloaded, so the cast is needed to choose the float version for the callback.
    if (OnLikeButtomDown)
        KeepUntilDisabled(OnLikeButtomDown->Register(FloatChannel::ValueCallback(this, static_cast<FloatHandler>(&Manager_GLP_Likes::AddLike))));
    // Looked up last: without a store the selfies and conversions above still work, at the current
    // likes per selfie.
    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    if (!store) {
        Log::Warning("\"" + Name() + "\" found no store; the likes per selfie will not follow the upgrades.");
        return;
    }
    KeepUntilDisabled(store->OnItemUsed.Subscribe({this, &Manager_GLP_Likes::LoadLikesFromStore}));
}

void Manager_GLP_Likes::UnsubscribeToEvents() { DropConnections(); }

void Manager_GLP_Likes::Save()
{
    SettingsStore& settings = engine().settings();
    settings.SetInt(TOTAL_SAVE_KEY, _totalLikes);
    settings.SetInt(PROGRESS_SAVE_KEY, _progressLikes);
}

// The likes per selfie are not saved: they start at 1 and change when the store reports a used
// item.
void Manager_GLP_Likes::Load()
{
    SettingsStore& settings = engine().settings();
    // Counts are never negative: a stored one is brought back into range with a warning.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    _totalLikes = settings.GetIntInRange(TOTAL_SAVE_KEY, _totalLikes, 0, most);
    _progressLikes = settings.GetIntInRange(PROGRESS_SAVE_KEY, _progressLikes, 0, most);
}

}  // namespace Zorvikon::Glowpost
