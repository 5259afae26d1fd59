// The desktop analytics service: every event becomes one JSON line appended to a file, and
// the remote configuration comes from a URL or, when none is given, a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/analytics_service.h"
#include "engine/platform/remote_config_loader.h"

namespace Zorvikon {

class HttpClient;

class DesktopAnalytics final : public AnalyticsService {
public:
    static constexpr const char* EventsFileName = "analytics.jsonl";
    static constexpr const char* RemoteConfigFileName = "remote_config.json";

    struct Options {
        std::filesystem::path dataDirectory;  // empty: events are not written
        std::string remoteConfigUrl;          // empty: the remote configuration file is read
        double remoteConfigTimeoutSeconds = 10.0;
    };

    DesktopAnalytics(Options options, std::shared_ptr<HttpClient> http);

    void Initialize() override;
    void SendCustomEvent(const std::string& eventId) override;
    void SendCustomEvent(const std::string& eventId, float value) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& firstName,
                              const std::string& secondName) override;
    void SendPurchaseEvent(const PurchaseEvent& purchase) override;
    bool IsRemoteConfigReady() const override { return remote_.IsReady(); }
    std::optional<std::string> RemoteConfigValue(const std::string& key) const override { return remote_.Value(key); }

    std::filesystem::path EventsFile() const;

private:
    void Append(const nlohmann::json& line);

    Options options_;
    std::shared_ptr<HttpClient> http_;
    RemoteConfigLoader remote_;
    // Kept open between events: opening the file for every line cost more than the event.
    std::ofstream events_;
    bool initialized_ = false;
    bool warnedNoFolder_ = false;
};

}  // namespace Zorvikon
