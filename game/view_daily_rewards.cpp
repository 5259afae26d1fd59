/*
 * Shows the rewards and pays them, while the rewards component decides which one is ready. Reach
 * records the ready index, then either redraws the open view or offers a popup; Claim hands the
 * reward's id back to the rewards component, and Grant pays the coins. BuildInto creates the
 * widgets and keeps only handles to them, so the other methods can run whether or not the view is
 * on screen. Refresh brings whatever is shown in line with the ready index and the earned flags,
 * and must follow each change of either.
 */
#include "game/view_daily_rewards.h"

#include <cstdio>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/action_button.h"
#include "game/coin_gain_text.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "progression/behaviour_timed_offline_events.h"

namespace Zorvikon::Glowpost {
namespace {

constexpr Color kWaitingTile{0.97f, 0.92f, 0.95f, 1.0f};

// The reward the popup offered by itself in this run: the game scene loaded again (back from
// the menu) does not offer it again; the window getting the focus back does.
struct DailyRewardOffers {
    // Empty until a popup has been offered, and emptied again by Recheck.
    std::optional<std::size_t> offered;
};
constexpr glm::vec2 kTileSize{100.0f, 190.0f};
constexpr float kTileGap = 10.0f;

// "4:05:09": hours, minutes and seconds left, counting a started second as a whole one.
std::string Countdown(std::int64_t ticks)
{
    // Adding one tick less than a second before dividing rounds up, so the countdown reaches
    // 0:00:00 only when no time is left. With 4 h 5 min 8.2 s to go it gives 14709 seconds, shown
    // as 4:05:09.
    const std::int64_t seconds = (ticks + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond;
    char text[32];
    // Hours are not wrapped into days: 26 hours left reads 26:00:00.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

// A reward reached before the first frame is only recorded; OnFirstFrame offers it then.
void View_GLP_DailyRewards::Reach(std::size_t index)
{
    ready_ = index;
    if (IsOpen())
        Refresh();
    else if (started_)
        OfferReady();
}

void View_GLP_DailyRewards::OnFirstFrame()
{
    // Popups queued before this wait ahead of the rewards (the first launch's tip).
    started_ = true;
    if (ready_ && !IsOpen()) OfferReady();
}

void View_GLP_DailyRewards::OfferReady()
{
    DailyRewardOffers& offers = engine().RunState<DailyRewardOffers>();
    // An index equal to the one last offered is not queued again, while a different one replaces
    // it and opens the popup.
    if (!ready_ || offers.offered == ready_) return;
    offers.offered = ready_;
    Open();
}

// Pays by position in _coins, so that list must follow the order of the rewards. An index past its
// end or a lacking game manager pays nothing and leaves a warning.
void View_GLP_DailyRewards::Grant(std::size_t index)
{
    if (index >= _coins.size()) {
        Log::Warning("The daily reward " + std::to_string(index) + " has no coins authored; it pays nothing.");
        return;
    }
    GameManager* game = GameManager::instance.Get(*this);
    if (!game) {
        Log::Warning("The daily reward found no game manager to pay " + DisplayNumber(_coins[index]) + " coins to.");
        return;
    }
    game->AddCoins(_coins[index]);
    game->SaveCoins();
    // The floating gain text needs the claim button's parent to sit on; the coins are already paid
    // and saved by now, with or without it.
    if (Button* claim = claim_.Get(); claim && claim->object().Parent())
        SpawnCoinGainText(engine(), *claim->object().Parent(), {0.0f, 0.0f}, _coins[index]);
}

void View_GLP_DailyRewards::Claim()
{
    Behaviour_TimedOfflineEvents* rewards = _rewards.Get();
    if (!rewards || !ready_ || *ready_ >= rewards->dailyEvents().size()) return;
    const int id = rewards->dailyEvents()[*ready_].id();
    // Emptied before Earn is called, so a second press finds nothing to claim and a Reach arriving
    // during the call is not wiped out afterwards.
    ready_.reset();
    rewards->Earn(id);
    Refresh();
}

void View_GLP_DailyRewards::Open()
{
    Behaviour_GLP_PanelHost* host = _host.Get();
    // queued_ covers the time from queueing until the popup closes, and IsOpen also catches the
    // view built into a panel, so the two never show side by side through this path.
    if (queued_ || IsOpen() || !host) return;
    queued_ = true;
    PopupSpec popup;
    popup.title = TITLE;
    popup.buttonLabel = "Close";
    // The callbacks hold a handle instead of the bare pointer, because the popup may be built or
    // closed after this view is gone.
    popup.build = [view = Handle<View_GLP_DailyRewards>(this)](PanelContext& context) {
        if (View_GLP_DailyRewards* alive = view.Get()) alive->BuildInto(context);
    };
    popup.onClosed = [view = Handle<View_GLP_DailyRewards>(this)] {
        if (View_GLP_DailyRewards* alive = view.Get()) alive->queued_ = false;
    };
    host->QueuePopup(std::move(popup));
}

void View_GLP_DailyRewards::BuildInto(PanelContext& context)
{
    Engine& world = context.engine;
    tiles_.clear();
    const std::size_t count = _coins.size();
    // Seven rewards give 7 * 100 + 6 * 10 = 760 units. The tile centres then run from -330 to 330
    // in steps of 110, which keeps the row centred. The test for zero keeps count - 1 from
    // wrapping around.
    const float width = static_cast<float>(count) * kTileSize.x + static_cast<float>(count > 0 ? count - 1 : 0) * kTileGap;
    Object& row = Element(world, "Days", context.body, {{0.5f, 0.5f}, {0.5f, 0.5f}, {width, kTileSize.y}, {0.0f, 90.0f}});
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -width / 2.0f + kTileSize.x / 2.0f + static_cast<float>(i) * (kTileSize.x + kTileGap);
        Object& tile = Element(world, "Day " + std::to_string(i + 1), row, {{0.5f, 0.5f}, {0.5f, 0.5f}, kTileSize, {x, 0.0f}});
        Tile parts;
        parts.background = AddRoundedPicture(tile, kWaitingTile, 24.0f);
        Object& day = Element(world, "Day", tile, {{0.5f, 1.0f}, {0.5f, 1.0f}, {kTileSize.x, 52.0f}, {0.0f, -8.0f}});
        AddText(day, 26, kSoftInk, TextAlignment::MiddleCenter, "Day " + std::to_string(i + 1));
        Object& amount = Element(world, "Amount", tile, {{0.5f, 0.5f}, {0.5f, 0.5f}, {kTileSize.x - 8.0f, 60.0f}, {0.0f, 4.0f}});
        AddText(amount, 36, kInk, TextAlignment::MiddleCenter, DisplayNumber(_coins[i]));
        Object& state = Element(world, "State", tile, {{0.5f, 0.0f}, {0.5f, 0.0f}, {kTileSize.x, 52.0f}, {0.0f, 8.0f}});
        parts.state = AddText(state, 26, kAccent, TextAlignment::MiddleCenter);
        tiles_.push_back(parts);
    }
    Text* label = nullptr;
    Button& claim = BuildActionButton(world, context.body, "Claim", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600.0f, 120.0f}, {0.0f, -140.0f}}, label);
    claim.onClick.AddListener(Delegate<void()>(this, &View_GLP_DailyRewards::Claim));
    // Takes the same spot as the claim button. Refresh shows the button only while a reward is
    // ready and empties this text then, so the two do not overlap.
    Object& next = Element(world, "Next Reward", context.body, {{0.5f, 0.5f}, {0.5f, 0.5f}, {760.0f, 120.0f}, {0.0f, -140.0f}});
    nextText_ = AddText(next, 40, kInk, TextAlignment::MiddleCenter);
    claim_ = claim;
    claimText_ = *label;
    // The state texts and the countdown were created without content and the claim button without
    // regard to readiness; this fills them in.
    Refresh();
}

Button* View_GLP_DailyRewards::claimButton() const { return claim_.Get(); }
const Text* View_GLP_DailyRewards::claimText() const { return claimText_.Get(); }
const Text* View_GLP_DailyRewards::nextText() const { return nextText_.Get(); }
const Text* View_GLP_DailyRewards::tileState(std::size_t index) const
{
    return index < tiles_.size() ? tiles_[index].state.Get() : nullptr;
}

// The view counts as open while its countdown text lives. A text already marked for destruction
// counts as closed, so a new popup need not wait for the removal itself.
bool View_GLP_DailyRewards::IsOpen() const
{
    const Text* next = nextText_.Get();
    return next && !next->object().IsPendingDestroy();
}

void View_GLP_DailyRewards::OnAppFocus(bool focused)
{
    if (focused) Recheck();
}

// Runs the countdown only while the view shows and nothing is ready; with a reward ready there is
// no time to count.
void View_GLP_DailyRewards::OnFrame()
{
    if (!IsOpen() || ready_) return;
    const Behaviour_TimedOfflineEvents* rewards = _rewards.Get();
    if (!rewards) return;
    // The next reward's time came while the panel was open.
    for (std::size_t i = 0; i < rewards->dailyEvents().size(); ++i) {
        // Only the first reward not yet earned matters: the loop leaves after it, whether its time
        // has come or not.
        if (rewards->dailyEvents()[i].hasEarned()) continue;
        std::optional<DateTime> reach = rewards->ReachTime(i);
        if (reach && engine().clock().LocalNow() >= *reach) return Recheck();
        break;
    }
    if (Text* next = nextText_.Get()) {
        std::string text = NextRewardText();
        // Compared first, so the widget is written about once a second and not on each frame.
        if (next->text != text) next->text = std::move(text);
    }
}

void View_GLP_DailyRewards::Recheck()
{
    Behaviour_TimedOfflineEvents* rewards = _rewards.Get();
    if (!rewards) return;
    // Both records are emptied before the rewards are switched off and on, so a Reach raised by
    // that switch sets a fresh index and may offer its popup again.
    ready_.reset();
    engine().RunState<DailyRewardOffers>().offered.reset();
    rewards->SetEnabled(false);
    rewards->SetEnabled(true);
    // Needed even when no Reach came, since the view would otherwise go on showing the reward that
    // was ready before.
    Refresh();
}

// Describes the first reward not yet earned. The result is empty when there is no rewards
// component or that reward has no reach time, and the closing sentence appears only when every
// reward is earned.
std::string View_GLP_DailyRewards::NextRewardText() const
{
    const Behaviour_TimedOfflineEvents* rewards = _rewards.Get();
    if (!rewards) return {};
    for (std::size_t i = 0; i < rewards->dailyEvents().size(); ++i) {
        if (rewards->dailyEvents()[i].hasEarned()) continue;
        std::optional<DateTime> reach = rewards->ReachTime(i);
        if (!reach) return {};
        return "Day " + std::to_string(i + 1) + " in " + Countdown(reach->ticks - engine().clock().LocalNow().ticks);
    }
    return "All claimed! A new week of rewards starts soon.";
}

void View_GLP_DailyRewards::Refresh()
{
    const Behaviour_TimedOfflineEvents* rewards = _rewards.Get();
    if (!rewards) return;
    const auto& events = rewards->dailyEvents();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const bool earned = i < events.size() && events[i].hasEarned();
        // An empty ready_ equals no index, so no tile is marked ready then. Earned is tested first
        // below and wins over ready.
        const bool ready = ready_ == i;
        if (Image* background = tiles_[i].background.Get())
            background->color = earned ? kButtonWaiting : ready ? kButtonReady : kWaitingTile;
        if (Text* state = tiles_[i].state.Get()) state->text = earned ? "\u2713" : ready ? "Ready!" : "coins";
    }
    if (Button* claim = claim_.Get()) claim->object().SetActive(ready_.has_value());
    if (Text* claimText = claimText_.Get(); claimText && ready_ && *ready_ < _coins.size())
        claimText->text = "Claim +" + DisplayNumber(_coins[*ready_]) + " coins";
    if (Text* next = nextText_.Get()) next->text = ready_ ? std::string() : NextRewardText();
}

}  // namespace Zorvikon::Glowpost
