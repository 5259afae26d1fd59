// The one place the game reports what players do: named events, events with a value,
// level start, win and loss with the time spent, and purchases. It keeps the level counter
// ("current_level") and raises lists that the analytics service is subscribed to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/callback_list.h"
#include "services/decimal.h"

namespace Zorvikon {
class Engine;
void RegisterServiceStartHooks(Engine& engine);
}  // namespace Zorvikon

namespace Zorvikon::Analytics {

using IAPPurchaseList = CallbackList<const std::string& /*currency*/, Decimal /*price*/, const std::string& /*id*/,
                                     const std::string& /*receipt*/, const std::string& /*signature*/>;

// Plain public lists: subscribe by adding; any code may also assign or clear them.
struct ZorvikAnalyticsState {
    int currentLevel = 1;
    int levelAttempt = 0;
    // Engine real time (monotonic) of the last level start in this run.
    std::optional<double> levelStartTime;

    CallbackList<const std::string&> OnRegisterEvent;
    CallbackList<const std::string&, float> OnRegisterEventWithValue;
    IAPPurchaseList OnRegisterIAPPurchase;
    CallbackList<> OnRegisterProgressStart;
    CallbackList<> OnRegisterProgressLose;
    CallbackList<> OnRegisterProgressWin;
    CallbackList<const std::string&> OnRegisterProgressWinSomewhere;
};

class ZorvikAnalytics {
public:
    static constexpr std::string_view CURRENT_LEVEL_KEY = "current_level";

    static int getCurrentLevel();
    // "level_" and the level with at least three digits: level_001, level_042, level_1234.
    static std::string GetLevelProgressString();

    static void RegisterEvent(const std::string& eventName);
    static void RegisterEvent(const std::string& eventName, float eventValue);
    static void RegisterIAPPurchase(const std::string& currency, Decimal price, const std::string& id,
                                    const std::string& receipt, const std::string& signature);
    static void RegisterLevelProgressStart();
    static void RegisterLevelProgressWin();
    static void RegisterLevelProgressWin(const std::string& where);
    static void RegisterLevelProgressLose(bool levelIncrementOnLose);

    static int& levelAttempt();
    static CallbackList<const std::string&>& OnRegisterEvent();
    static CallbackList<const std::string&, float>& OnRegisterEventWithValue();
    static IAPPurchaseList& OnRegisterIAPPurchase();
    static CallbackList<>& OnRegisterProgressStart();
    static CallbackList<>& OnRegisterProgressLose();
    static CallbackList<>& OnRegisterProgressWin();
    static CallbackList<const std::string&>& OnRegisterProgressWinSomewhere();

private:
    friend void Zorvikon::RegisterServiceStartHooks(Engine& engine);
    static ZorvikAnalyticsState& State();
    static void Initialize();
    static void LoadSavedProgress();
    static void SaveProgress();
    static void CountLevelStartTime();
    static void RegisterLevelTimeProgress();
    static void AdvanceLevel();
};

}  // namespace Zorvikon::Analytics
