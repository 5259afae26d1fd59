/*
 * Links the game's analytics lists and its remote configuration to the platform's analytics
 * service. Initialize starts the service, then subscribes a forwarder to each list, so whatever
 * the game raises is sent on. It then installs the remote lookup and starts a timer chain that
 * checks for the remote values and calls SetConnected once they are ready.
 */
#include "services/zorvik_stats_setup.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform_services.h"
#include "services/zorvik_analytics.h"
#include "services/zorvik_remote_config.h"

namespace Zorvikon {

namespace {

using Analytics::ZorvikAnalytics;
using RemoteConfig::ZorvikRemoteConfig;

AnalyticsService& Service() { return PlatformServices::Of(Engine::Current()).Analytics(); }

void SendPurchase(const std::string& currency, Decimal price, const std::string& id, const std::string& receipt,
                  const std::string& signature)
{
    // Hundredths of the currency unit, truncated toward zero, computed exactly.
    std::optional<std::int64_t> amount = price.ScaledTruncated(2);
    // The event's amount is an int. A price of 4.99 gives 499; 21474836.48 gives 2147483648, one
    // above INT_MAX, and is logged instead of sent.
    if (!amount || *amount > INT_MAX || *amount < INT_MIN) {
        Log::Error("The purchase of " + id + " at " + price.ToString() + " " + currency +
                   " is not sent: its amount does not fit 32 bits.");
        return;
    }
    PurchaseEvent purchase;
    purchase.store = "android";
    purchase.currency = currency;
    purchase.amount = static_cast<int>(*amount);
    purchase.itemType = "default";
    purchase.itemId = id;
    purchase.cartType = "default";
    purchase.receipt = receipt;
    purchase.signature = signature;
    Service().SendPurchaseEvent(purchase);
}

}  // namespace

void ZorvikStatsSetup::Initialize()
{
    Service().Initialize();
    ZorvikAnalytics::OnRegisterEvent().Add([](const std::string& name) { Service().SendCustomEvent(name); });
    ZorvikAnalytics::OnRegisterEventWithValue().Add(
        [](const std::string& name, float value) { Service().SendCustomEvent(name, value); });
    // The level text is built when the list is raised, so it names the level the counter holds
    // then. Code that advances the counter must do so after raising the list.
    ZorvikAnalytics::OnRegisterProgressStart().Add([] {
        Service().SendProgressionEvent(ProgressionStatus::Start, ZorvikAnalytics::GetLevelProgressString(), {});
    });
    ZorvikAnalytics::OnRegisterProgressWin().Add([] {
        Service().SendProgressionEvent(ProgressionStatus::Complete, ZorvikAnalytics::GetLevelProgressString(), {});
    });
    ZorvikAnalytics::OnRegisterProgressWinSomewhere().Add([](const std::string& where) {
        Service().SendProgressionEvent(ProgressionStatus::Complete, ZorvikAnalytics::GetLevelProgressString(), where);
    });
    ZorvikAnalytics::OnRegisterProgressLose().Add([] {
        Service().SendProgressionEvent(ProgressionStatus::Fail, ZorvikAnalytics::GetLevelProgressString(), {});
    });
    ZorvikAnalytics::OnRegisterIAPPurchase().Add(&SendPurchase);
    ApplyRemoteConfig();
}

void ZorvikStatsSetup::ApplyRemoteConfig()
{
    ZorvikRemoteConfig::GetRemoteValue() = [](const std::string& key) { return Service().RemoteConfigValue(key); };
    SyncRemoteStatus();
}

void ZorvikStatsSetup::SyncRemoteStatus()
{
    // The timer fires once and a check that is not ready arms the next one, so values arriving
    // after 2.5 seconds are noticed by the third check.
    Engine::Current().timers().After(1.0, TimeKind::Real, [] {
        try {
            if (Service().IsRemoteConfigReady())
                ZorvikRemoteConfig::SetConnected();
            else
                SyncRemoteStatus();
        } catch (const std::exception& error) {
            // An exception from the check, or from queued work run by SetConnected, ends here. No
            // further timer is armed, so the polling stops.
            Log::Error(std::string("The remote configuration poll stopped: ") + error.what());
        }
    });
}

}  // namespace Zorvikon
