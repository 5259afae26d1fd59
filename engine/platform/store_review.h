// The store's in-app review: ask for a review flow, then launch it; and its desktop stand-in.
#pragma once

#include <memory>
#include <string>

#include "engine/async_operation.h"

namespace Zorvikon {

// What the store hands out to launch one review flow.
struct ReviewInfo {
    std::string token;
};

class ReviewFlowRequest : public AsyncOperation {
public:
    bool Failed() const { return IsDone() && !error_.empty(); }
    const std::string& Error() const { return error_; }
    const ReviewInfo& Info() const { return info_; }

    void Succeed(ReviewInfo info)
    {
        if (IsDone()) return;
        info_ = std::move(info);
        Complete();
    }
    void Fail(std::string error)
    {
        if (IsDone()) return;
        error_ = error.empty() ? "unknown error" : std::move(error);
        Complete();
    }

private:
    std::string error_;
    ReviewInfo info_;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Grants every request at once and logs where a phone would show the review dialog.
class DesktopStoreReview final : public StoreReview {
public:
    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override;
    void LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace Zorvikon
