/*
 * Requests a store review flow on scene loads and launches it when the request succeeds.
 * Initialize subscribes the check, which goes ahead while the current level is at least 3 and
 * REVIEW_KEY is absent, and LaunchWhenGranted writes that key. A failed request writes nothing, so
 * a later scene load asks again.
 */
#include "services/manager_game_review.h"

#include "engine/engine.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/store_review.h"
#include "services/zorvik_analytics.h"

namespace Zorvikon::GameReview {

namespace {

void LaunchWhenGranted(const std::shared_ptr<ReviewFlowRequest>& request)
{
    if (request->Failed()) return;
    Engine& engine = Engine::Current();
    PlatformServices::Of(engine).Review().LaunchReviewFlow(request->Info());
    engine.settings().SetInt(Manager_GameReview::REVIEW_KEY, 1);
}

}  // namespace

void Manager_GameReview::Initialize()
{
    Engine::Current().scenes().sceneLoaded.Subscribe(&Manager_GameReview::CheckAndShowGameViewScreen);
}

void Manager_GameReview::CheckAndShowGameViewScreen(const Scene&, LoadSceneMode)
{
    Engine& engine = Engine::Current();
    if (Analytics::ZorvikAnalytics::getCurrentLevel() <= 2 || engine.settings().HasKey(REVIEW_KEY)) return;
    std::shared_ptr<ReviewFlowRequest> request = PlatformServices::Of(engine).Review().RequestReviewFlow();
    if (request->IsDone()) {
        LaunchWhenGranted(request);
        return;
    }
    // The request holds the callback added below, so capturing a shared pointer in it would make
    // the request keep itself alive.
    std::weak_ptr<ReviewFlowRequest> weakRequest = request;
    request->completed.Add([weakRequest] {
        if (std::shared_ptr<ReviewFlowRequest> granted = weakRequest.lock()) LaunchWhenGranted(granted);
    });
}

}  // namespace Zorvikon::GameReview
