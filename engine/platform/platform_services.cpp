/*
 * Hands out an engine's outside services, building a desktop implementation when none has been
 * plugged in. Analytics draws on the data folder, the engine settings and, if a configuration URL
 * is set, the shared HTTP client. Those inputs are taken when it is first built, so they have to
 * be set before the first call to Analytics.
 */
#include "engine/platform/platform_services.h"

#include "engine/engine.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/desktop_analytics.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/social_network.h"
#include "engine/platform/store_review.h"

namespace Zorvikon {

PlatformServices& PlatformServices::Of(Engine& engine) { return engine.Module<PlatformServices>(); }

PlatformServices::PlatformServices(Engine& engine) : engine_(engine)
{
    engine.AddPhaseHandler(FramePhase::Input, [this] {
        if (curl_) curl_->Poll();
    });
}

PlatformServices::~PlatformServices() = default;

std::shared_ptr<HttpClient> PlatformServices::SharedHttp()
{
    if (!http_) {
        // Both pointers own the same client: http_ serves callers, while curl_ keeps the concrete
        // type that the input phase polls. A client plugged in earlier leaves curl_ null.
        curl_ = std::make_shared<CurlHttpClient>();
        http_ = curl_;
    }
    return http_;
}

HttpClient& PlatformServices::Http() { return *SharedHttp(); }

void PlatformServices::WaitForPendingHttp(int milliseconds)
{
    // The cast gives null for a plugged-in client of another type or when no client exists yet, so
    // neither case waits.
    auto* curl = dynamic_cast<CurlHttpClient*>(http_.get());
    if (curl && curl->ActiveCount() > 0) curl->WaitForActivity(milliseconds);
}

AnalyticsService& PlatformServices::Analytics()
{
    if (!analytics_) {
        DesktopAnalytics::Options options;
        options.dataDirectory = dataDirectory_;
        options.remoteConfigUrl = engine_.settings().GetString(RemoteConfigUrlKey);
        // Without a URL no HTTP client is created for analytics. The test has to come before
        // `options` is moved from below.
        std::shared_ptr<HttpClient> http = options.remoteConfigUrl.empty() ? nullptr : SharedHttp();
        analytics_ = std::make_shared<DesktopAnalytics>(std::move(options), std::move(http));
    }
    return *analytics_;
}

SocialNetwork& PlatformServices::Social()
{
    if (!social_) social_ = std::make_shared<DesktopSocialNetwork>();
    return *social_;
}

StoreReview& PlatformServices::Review()
{
    if (!review_) review_ = std::make_shared<DesktopStoreReview>();
    return *review_;
}

LocalNotifications& PlatformServices::Notifications()
{
    if (!notifications_) notifications_ = std::make_shared<DesktopLocalNotifications>();
    return *notifications_;
}

}  // namespace Zorvikon
