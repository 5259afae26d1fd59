// The moment kept while the game runs, and what a return brings.
#include "game/welcome_back.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/saved_date_time.h"
#include "engine/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "game/followers.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"

namespace Zorvikon::Glowpost {
namespace {

// Negative when `to` is the earlier moment, which is how Return notices a clock turned back.
double SecondsBetween(const DateTime& from, const DateTime& to)
{
    return static_cast<double>(to.ticks - from.ticks) / static_cast<double>(DateTime::TicksPerSecond);
}

// Exactly 1 takes the singular; 0 takes the plural like any larger count.
std::string Plural(double count, const char* one, const char* many)
{
    return DisplayNumber(count) + " " + (count == 1.0 ? one : many);
}

}  // namespace

bool Behaviour_GLP_WelcomeBack::IsEnabled(const SettingsStore& settings)
{
    // A key that was never written counts as on, while a stored value other than 1 counts as off.
    return !settings.HasKey(ENABLED_SAVE_KEY) || settings.GetInt(ENABLED_SAVE_KEY) == 1;
}

void Behaviour_GLP_WelcomeBack::SetEnabled(SettingsStore& settings, bool enabled)
{
    settings.SetInt(ENABLED_SAVE_KEY, enabled ? 1 : 0);
}

void Behaviour_GLP_WelcomeBack::OnFirstFrame()
{
    const Clock& clock = engine().clock();
    // Read before the routine waits: a save during the first frame would overwrite the stored
    // moment, and the time away would come out as almost nothing.
    std::optional<DateTime> lastSeen = LoadDateTime(engine().settings(), LAST_SEEN_SAVE_KEY, clock.UtcOffsetTicks());
    lastFrame_ = clock.UtcNow();
    StartRoutine(ReturnAfterTheFirstFrame(lastSeen));
}

// The store gives the upgrade back its likes per selfie at the end of the first frame.
Routine Behaviour_GLP_WelcomeBack::ReturnAfterTheFirstFrame(std::optional<DateTime> lastSeen)
{
    co_await WaitNextFrame();
    Return(lastSeen);
}

void Behaviour_GLP_WelcomeBack::OnFrame()
{
    // Kept in memory every frame, so a return from the background measures from the real last
    // frame, while the stored moment may lag by up to `_saveEverySeconds`. Unscaled time keeps the
    // saves coming when game time is slowed or stopped.
    lastFrame_ = engine().clock().UtcNow();
    sinceSave_ += engine().time().UnscaledDeltaTime();
    if (sinceSave_ >= _saveEverySeconds) SaveNow();
}

void Behaviour_GLP_WelcomeBack::OnAppPause(bool paused)
{
    if (paused) {
        // The system may end an app in the background without another call, so the moment is
        // written now instead of at the next interval.
        SaveNow();
        return;
    }
    // Back from the background: if the game kept running meanwhile, its frames already
    // brought the idle selfies and the last frame is recent.
    Return(lastFrame_);
}

void Behaviour_GLP_WelcomeBack::OnDisabled() { SaveNow(); }

void Behaviour_GLP_WelcomeBack::SaveNow()
{
    const Clock& clock = engine().clock();
    SaveDateTime(engine().settings(), LAST_SEEN_SAVE_KEY, clock.UtcNow(), clock.UtcOffsetTicks());
    sinceSave_ = 0.0;
}

void Behaviour_GLP_WelcomeBack::Return(std::optional<DateTime> lastSeen)
{
    const DateTime now = engine().clock().UtcNow();
    // Whatever happens, the time up to now is used up: a clock turned back starts counting
    // again from its new now, and a return is never paid twice.
    SaveNow();
    // `lastSeen` is a copy, so moving `lastFrame_` leaves the measured moment alone even when
    // OnAppPause passed `lastFrame_` itself.
    lastFrame_ = now;
    // Without a stored moment there is nothing to measure from; the save above has started the
    // count for next time.
    if (!lastSeen) return;
    const double away = SecondsBetween(*lastSeen, now);
    if (away < 0.0) {
        Log::Info("The clock is behind the last time the game ran; nothing is earned for the time away.");
        return;
    }
    // The time of a short or switched-off return is used up as well, because the moment was
    // already saved: two absences of 40 seconds do not add up to one of 80.
    if (away < _minAwaySeconds || !IsEnabled(engine().settings())) return;
    const Earnings earnings = Grant(away);
    lastEarnings_ = earnings;
    if (earnings.selfies > 0) Announce(earnings);
}

// Adds the selfies one by one through the likes manager, then works out the gains by comparing the
// totals before and after. Levels, coins and followers are thus read back, not calculated here.
Behaviour_GLP_WelcomeBack::Earnings Behaviour_GLP_WelcomeBack::Grant(double awaySeconds)
{
    Earnings earnings;
    earnings.awaySeconds = awaySeconds;
    earnings.capped = awaySeconds > _maxAwaySeconds;
    Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    Manager_GLP_Followers* followers = _followers.Get();
    GameManager* game = GameManager::instance.Get(*this);
    // Written as a negated comparison so that a NaN idle time is refused along with zero and
    // negative ones, before it is divided by. The early return leaves `selfies` at 0, so no popup
    // follows.
    if (!likes || !followers || !game || !(_timeToLike > 0.0f)) {
        Log::Warning("\"" + Name() + "\" has no likes manager, followers, game manager or idle time; nothing is earned.");
        return earnings;
    }
    // A negative limit counts as 0. With the default values, 5 hours away is 18000 seconds, cut to
    // 14400, and 14400 / 5 gives 2880 selfies; 63 seconds gives 12.6, rounded down to 12.
    const double earning = std::min(awaySeconds, std::max(0.0, _maxAwaySeconds));
    earnings.selfies = static_cast<std::int64_t>(std::floor(earning / static_cast<double>(_timeToLike)));

    // These totals have to be taken before the first selfie is added, or part of the gains would
    // be missing from the differences below.
    const std::int32_t likesBefore = likes->totalLikes();
    const int levelBefore = followers->progressLevel();
    const float coinsBefore = game->coins;
    const float followersBefore = followers->_numberOfFollowers ? followers->_numberOfFollowers->Value() : 0.0f;
    std::vector<Component*> quieted;
    for (const Handle<Component>& handle : _quietWhileGranting)
        if (Component* quiet = handle.Get(); quiet && quiet->Enabled()) {
            quiet->SetEnabled(false);
            quieted.push_back(quiet);
        }
    for (std::int64_t selfie = 0; selfie < earnings.selfies; ++selfie) likes->AddLikesFromItem();
    for (Component* quiet : quieted) quiet->SetEnabled(true);

    earnings.likes = static_cast<std::int64_t>(likes->totalLikes()) - likesBefore;
    earnings.levels = followers->progressLevel() - levelBefore;
    earnings.coins = static_cast<double>(game->coins) - coinsBefore;
    earnings.followers =
        (followers->_numberOfFollowers ? followers->_numberOfFollowers->Value() : 0.0f) - followersBefore;
    Log::Info("Welcome back after " + DisplayDuration(awaySeconds) + ": " + std::to_string(earnings.selfies) +
              " idle selfies, " + std::to_string(earnings.likes) + " likes.");
    return earnings;
}

void Behaviour_GLP_WelcomeBack::Announce(const Earnings& earnings)
{
    Behaviour_GLP_PanelHost* host = _host.Get();
    if (!host) return;
    std::string gains = "+" + Plural(static_cast<double>(earnings.likes), "like", "likes");
    std::string more;
    if (earnings.levels > 0) more += "+" + Plural(earnings.levels, "level", "levels");
    // The first gain gets a bare plus, a later one the dot as well: 2 levels and 50 coins are
    // joined by the dot, while 50 coins alone start with the plus.
    if (earnings.coins > 0.0) more += (more.empty() ? "+" : "  \u00b7  +") + Plural(earnings.coins, "coin", "coins");
    std::string story = "You were away " + DisplayDuration(earnings.awaySeconds) + ".\nYour influencer posted " +
                        Plural(static_cast<double>(earnings.selfies), "selfie", "selfies") + ".";
    if (earnings.capped) story += "\nEarnings stop after " + DisplayDuration(_maxAwaySeconds) + " away.";

    PopupSpec popup;
    popup.title = "Welcome back!";
    popup.buttonLabel = "Nice!";
    // The texts are captured by value because the queued popup may be built after this method has
    // returned and its locals are gone.
    popup.build = [story, gains, more](PanelContext& context) {
        Object& text = Element(context.engine, "Story", context.body, {{0.5f, 1.0f}, {0.5f, 1.0f}, {780.0f, 220.0f}, {}});
        AddText(text, 38, kSoftInk, TextAlignment::UpperCenter, story).wrap = true;
        Object& big = Element(context.engine, "Likes", context.body, {{0.5f, 0.0f}, {0.5f, 0.0f}, {780.0f, 110.0f}, {0.0f, 70.0f}});
        AddText(big, 76, kAccent, TextAlignment::MiddleCenter, gains);
        Object& rest = Element(context.engine, "More", context.body, {{0.5f, 0.0f}, {0.5f, 0.0f}, {780.0f, 60.0f}, {0.0f, 10.0f}});
        AddText(rest, 40, kInk, TextAlignment::MiddleCenter, more);
    };
    host->QueuePopup(std::move(popup));
}

}  // namespace Zorvikon::Glowpost
