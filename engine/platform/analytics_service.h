// The analytics service the game reports to: custom, progression and purchase events, and
// the remote-configuration values the service hands out.
#pragma once

#include <optional>
#include <string>

namespace Zorvikon {

enum class ProgressionStatus { Start, Complete, Fail };

struct PurchaseEvent {
    std::string store;
    std::string currency;
    int amount = 0;  // hundredths of the currency unit
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SendCustomEvent(const std::string& eventId) = 0;
    virtual void SendCustomEvent(const std::string& eventId, float value) = 0;
    // An empty second name means the event has one progression level only.
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& firstName,
                                      const std::string& secondName) = 0;
    virtual void SendPurchaseEvent(const PurchaseEvent& purchase) = 0;

    // True once the remote-configuration values arrived.
    virtual bool IsRemoteConfigReady() const = 0;
    // Empty when the key has no value (or none arrived yet).
    virtual std::optional<std::string> RemoteConfigValue(const std::string& key) const = 0;
};

}  // namespace Zorvikon
