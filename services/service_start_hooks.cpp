/*
 * Registers one initializer to run before the first scene and five start hooks; none of them runs
 * from here directly. The ads and review classes keep Initialize private and befriend this
 * function, so its signature must match their declarations.
 */
#include "services/service_start_hooks.h"

#include "engine/engine.h"
#include "services/idfa_request.h"
#include "services/manager_game_review.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_analytics.h"
#include "services/zorvik_social_setup.h"
#include "services/zorvik_stats_setup.h"

namespace Zorvikon {

void RegisterServiceStartHooks(Engine& engine)
{
    engine.AddBeforeFirstSceneHook(&IDFARequest::Initialize);
    engine.AddStartHook(&Ads::ZorvikAds::Initialize);
    engine.AddStartHook(&Analytics::ZorvikAnalytics::Initialize);
    engine.AddStartHook(&ZorvikStatsSetup::Initialize);
    engine.AddStartHook(&ZorvikSocialSetup::Initialize);
    engine.AddStartHook(&GameReview::Manager_GameReview::Initialize);
}

}  // namespace Zorvikon
