/*
 * Grants each review request before returning it, so a caller finds it already done, and logs
 * instead of showing a dialog.
 */
#include "engine/platform/store_review.h"

#include "engine/log.h"

namespace Zorvikon {

std::shared_ptr<ReviewFlowRequest> DesktopStoreReview::RequestReviewFlow()
{
    auto request = std::make_shared<ReviewFlowRequest>();
    request->Succeed(ReviewInfo{"desktop"});
    return request;
}

void DesktopStoreReview::LaunchReviewFlow(const ReviewInfo&)
{
    Log::Info("Store review (desktop): a phone would show the in-app review dialog now.");
}

}  // namespace Zorvikon
