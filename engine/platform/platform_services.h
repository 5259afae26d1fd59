// The outside services of one engine run: the data folder, HTTP, analytics, the social
// network, store review and local notifications. Front-ends and tests plug implementations
// in; a service left empty gets its desktop implementation on first use. A module
// (engine/engine_module.h): the desktop HTTP client is polled in the input phase.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/engine_module.h"

namespace Zorvikon {

class AnalyticsService;
class CurlHttpClient;
class Engine;
class HttpClient;
class LocalNotifications;
class SocialNetwork;
class StoreReview;

class PlatformServices : public EngineModule {
public:
    // Settings-store text entry with the URL of the remote configuration; when it is absent
    // or empty the desktop reads the remote configuration file of the data folder.
    static constexpr std::string_view RemoteConfigUrlKey = "remote_config_url";

    static PlatformServices& Of(Engine& engine);
    explicit PlatformServices(Engine& engine);
    ~PlatformServices() override;

    // Where the program writes its files; empty means nowhere (nothing is written).
    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
    void SetDataDirectory(std::filesystem::path directory) { dataDirectory_ = std::move(directory); }

    // The desktop client is polled once per frame, in the input phase.
    HttpClient& Http();
    // Blocks up to that long while the desktop client has transfers under way, so a
    // front-end that runs frames faster than the network (the headless one) still sees
    // its answers arrive within the run. Returns at once when nothing is under way.
    void WaitForPendingHttp(int milliseconds);
    void SetHttp(std::shared_ptr<HttpClient> http) { http_ = std::move(http); }
    AnalyticsService& Analytics();
    void SetAnalytics(std::shared_ptr<AnalyticsService> analytics) { analytics_ = std::move(analytics); }
    SocialNetwork& Social();
    void SetSocial(std::shared_ptr<SocialNetwork> social) { social_ = std::move(social); }
    StoreReview& Review();
    void SetReview(std::shared_ptr<StoreReview> review) { review_ = std::move(review); }
    LocalNotifications& Notifications();
    void SetNotifications(std::shared_ptr<LocalNotifications> notifications) { notifications_ = std::move(notifications); }

private:
    std::shared_ptr<HttpClient> SharedHttp();

    Engine& engine_;
    // The desktop client, once made; polled every frame.
    std::shared_ptr<CurlHttpClient> curl_;
    std::filesystem::path dataDirectory_;
    std::shared_ptr<HttpClient> http_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<SocialNetwork> social_;
    std::shared_ptr<StoreReview> review_;
    std::shared_ptr<LocalNotifications> notifications_;
};

}  // namespace Zorvikon
