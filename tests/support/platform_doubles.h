// Test doubles of the outside services: they record what the program asked and answer
// when the test says so.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/http_client.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/social_network.h"
#include "engine/platform/store_review.h"

namespace Zorvikon::Testing {

// Requests wait until the test finishes them.
class FakeHttpClient final : public HttpClient {
public:
    // Sends nothing. The caller and the list hold the same request object, so when the test
    // finishes it, the caller sees the response. The three vectors grow together: index i in each
    // belongs to the same call.
    std::shared_ptr<HttpRequest> Get(const std::string& url, std::size_t maxBodyBytes, double timeoutSeconds) override
    {
        auto request = std::make_shared<HttpRequest>(url);
        requests.push_back(request);
        bodyLimits.push_back(maxBodyBytes);
        timeouts.push_back(timeoutSeconds);
        return request;
    }
    // Finishes every open request with that response.
    void FinishAll(const HttpResponse& response)
    {
        // Requests already done are passed over, so each keeps the response it finished with.
        for (auto& request : requests)
            if (!request->IsDone()) request->Finish(response);
    }
    // Finished requests stay in the list, so the open ones have to be counted: three gets with one
    // finished give 2.
    std::size_t OpenCount() const
    {
        std::size_t open = 0;
        for (const auto& request : requests)
            if (!request->IsDone()) ++open;
        return open;
    }

    std::vector<std::shared_ptr<HttpRequest>> requests;
    std::vector<std::size_t> bodyLimits;
    std::vector<double> timeouts;
};

class RecordingAnalytics final : public AnalyticsService {
public:
    struct Progression {
        ProgressionStatus status;
        std::string first;
        std::string second;
    };
    // An event sent without a value holds nullopt, which keeps it apart from one sent with 0.
    struct Custom {
        std::string id;
        std::optional<float> value;
    };

    // Only counts. It leaves remoteReady alone, so a test decides by itself when the remote values
    // count as arrived.
    void Initialize() override { ++initializeCount; }
    void SendCustomEvent(const std::string& eventId) override { custom.push_back({eventId, std::nullopt}); }
    void SendCustomEvent(const std::string& eventId, float value) override { custom.push_back({eventId, value}); }
    void SendProgressionEvent(ProgressionStatus status, const std::string& first, const std::string& second) override
    {
        progression.push_back({status, first, second});
    }
    void SendPurchaseEvent(const PurchaseEvent& purchase) override { purchases.push_back(purchase); }
    bool IsRemoteConfigReady() const override { return remoteReady; }
    // Looks at remoteValues alone and not at remoteReady: a test can fill in values while the
    // service still reports that it is not ready. A key that was not filled in gives nullopt.
    std::optional<std::string> RemoteConfigValue(const std::string& key) const override
    {
        auto found = remoteValues.find(key);
        if (found == remoteValues.end()) return std::nullopt;
        return found->second;
    }

    int initializeCount = 0;
    std::vector<Custom> custom;
    std::vector<Progression> progression;
    std::vector<PurchaseEvent> purchases;
    bool remoteReady = false;
    std::map<std::string, std::string> remoteValues;
};

class FakeSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized; }
    // Settles the state before it calls done, so a callback that asks IsInitialized() gets the new
    // answer. The callback runs inside this call, after a failure too, and an empty one is
    // skipped.
    void Initialize(std::function<void()> done) override
    {
        ++initializeCount;
        initialized = initializeSucceeds;
        if (done) done();
    }
    void ActivateApp() override { ++activations; }

    bool initialized = false;
    // Read during Initialize(), so a test that wants a failure clears it first. The result is
    // assigned, so a failing second call turns initialized from true back to false.
    bool initializeSucceeds = true;
    int initializeCount = 0;
    int activations = 0;
};

// Review requests stay open until the test grants or refuses them.
class FakeStoreReview final : public StoreReview {
public:
    // Each call makes a new request that the caller and the list share; the test settles it
    // through the list, and the caller sees the answer in its own copy of the pointer.
    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override
    {
        requests.push_back(std::make_shared<ReviewFlowRequest>());
        return requests.back();
    }
    // Of the info only the token is kept, so launches are compared by token.
    void LaunchReviewFlow(const ReviewInfo& info) override { launched.push_back(info.token); }

    std::vector<std::shared_ptr<ReviewFlowRequest>> requests;
    std::vector<std::string> launched;
};

// Like a phone: a notification scheduled again under the same id replaces the pending one.
class RecordingNotifications final : public LocalNotifications {
public:
    struct Pending {
        NotificationChannel channel;
        LocalNotification notification;
    };
    void Schedule(const NotificationChannel& channel, const LocalNotification& notification) override
    {
        // Counts calls, while the map keeps one entry per id: scheduling id 7 twice gives a count
        // of 2 and one pending entry, the later one.
        ++scheduleCount;
        pending[notification.id] = Pending{channel, notification};
    }
    std::map<int, Pending> pending;
    int scheduleCount = 0;
};

// Every outside service of the engine replaced by a double.
struct PlatformDoubles {
    // The members below are initialised before this body runs, so the pointers handed over are
    // already set. Test and services then share the doubles: what the engine's code asks of a
    // service can be read here.
    explicit PlatformDoubles(Engine& engine)
    {
        PlatformServices& services = PlatformServices::Of(engine);
        services.SetHttp(http);
        services.SetAnalytics(analytics);
        services.SetSocial(social);
        services.SetReview(review);
        services.SetNotifications(notifications);
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeSocialNetwork> social = std::make_shared<FakeSocialNetwork>();
    std::shared_ptr<FakeStoreReview> review = std::make_shared<FakeStoreReview>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
};

}  // namespace Zorvikon::Testing
