// The once-per-install review prompt and the local-notification facade.
#include <memory>
#include <string>

#include "engine/platform/local_notifications.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/store_review.h"
#include "services/zorvik_notifications.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

class ReviewTest : public ServicesTest {
protected:
    // Without a level the setting is left absent, as on a new install. It is stored before the
    // scene is loaded, so the start hooks already find it in their first frame.
    void StartAtLevel(std::optional<int> level)
    {
        if (level) engine().settings().SetInt("current_level", *level);
        engine().scenes().Register("Next", [](Engine&) {});
        StartWith([](Engine&) {});
        Frames(1);
    }
    void LoadNext() { engine().scenes().LoadScene("Next"); }
    // Looked up through the doubles on every call, because a restart replaces them and a kept
    // reference would dangle.
    FakeStoreReview& review() { return *doubles->review; }
};

TEST_F(ReviewTest, NoReviewUpToTheSecondLevel)
{
    for (std::optional<int> level : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{2}}) {
        // Each case starts over with new doubles, so neither a level nor a request from the case
        // before can leak into it.
        RestartKeeping(nullptr);
        StartAtLevel(level);
        LoadNext();
        EXPECT_TRUE(doubles->review->requests.empty());
    }
}

TEST_F(ReviewTest, ASuccessfulLaunchIsTheOnlyOne)
{
    // Level 3 is the lowest that asks, one past the highest level of the test above.
    StartAtLevel(3);
    LoadNext();
    ASSERT_EQ(review().requests.size(), 1u);
    EXPECT_FALSE(engine().settings().HasKey("GAME_REVIEW")) << "not before the flow is granted";
    // The fake leaves the request open until the test answers it, which is what lets the line
    // above look at the settings in between. Success launches the dialog with the same token and
    // stores the key, and that key keeps the two later loads from asking.
    review().requests[0]->Succeed(ReviewInfo{"token"});
    EXPECT_EQ(review().launched, (std::vector<std::string>{"token"}));
    EXPECT_EQ(engine().settings().GetInt("GAME_REVIEW"), 1);
    LoadNext();
    LoadNext();
    EXPECT_EQ(review().requests.size(), 1u);
}

TEST_F(ReviewTest, AFailedRequestAsksAgainOnTheNextLoad)
{
    StartAtLevel(5);
    LoadNext();
    // A failure launches nothing and stores nothing, so the install still counts as not asked and
    // the next load makes a second request.
    review().requests[0]->Fail("no store");
    EXPECT_TRUE(review().launched.empty());
    EXPECT_FALSE(engine().settings().HasKey("GAME_REVIEW"));
    LoadNext();
    ASSERT_EQ(review().requests.size(), 2u);
    review().requests[1]->Succeed(ReviewInfo{"second"});
    EXPECT_EQ(review().launched, (std::vector<std::string>{"second"}));
}

TEST_F(ReviewTest, AnInstallThatWasAskedIsNeverAskedAgain)
{
    engine().settings().SetInt("GAME_REVIEW", 0);  // presence is what counts
    StartAtLevel(4);
    // Level 4 would be high enough, so it is the stored key that holds the request back.
    LoadNext();
    EXPECT_TRUE(review().requests.empty());
}

TEST(DesktopStoreReview, GrantsAndLogsTheDialog)
{
    LogCapture log;
    DesktopStoreReview review;
    // The desktop version answers within the call itself, so the request is done on return and no
    // engine or frame is needed.
    std::shared_ptr<ReviewFlowRequest> request = review.RequestReviewFlow();
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Failed());
    review.LaunchReviewFlow(request->Info());
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "in-app review dialog"), 1u);
}

class NotificationsTest : public ServicesTest {};

TEST_F(NotificationsTest, NotificationsGoOutOnTheGameChannel)
{
    const DateTime when = *DateTime::FromCivil(2026, 12, 24, 9, 30, 0, DateTimeKind::Local);
    Notifications::ZorvikNotifications::RegisterNotification(7, "Daily reward", "Come back!", when);
    ASSERT_EQ(doubles->notifications->pending.size(), 1u);
    // The double keeps pending notifications by identifier, each as a pair of channel and
    // notification. at() throws if 7 was not scheduled, where operator[] would add an empty entry.
    const auto& [channel, notification] = doubles->notifications->pending.at(7);
    EXPECT_EQ(channel.id, "kelvar_default");
    EXPECT_EQ(channel.name, "Kelvar Default Channel");
    EXPECT_EQ(channel.description, "Kelvar Game Studio Notifications.");
    EXPECT_EQ(notification.id, 7);
    EXPECT_EQ(notification.title, "Daily reward");
    EXPECT_EQ(notification.body, "Come back!");
    EXPECT_EQ(notification.fireTime, when);
}

TEST(DesktopLocalNotifications, LogWhatAPhoneWouldShow)
{
    LogCapture log;
    DesktopLocalNotifications notifications;
    // The first braces are the channel, the second the notification. The log line carries the
    // identifier, the title, the channel and the time with padded digits, but not the body.
    notifications.Schedule({"kelvar_default", "Kelvar Default Channel", ""},
                           {3, "Gift", "Open it", *DateTime::FromCivil(2026, 1, 2, 3, 4, 5)});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Notifications (desktop): a phone would show notification 3 \"Gift\" on "
                                             "channel kelvar_default at 2026-01-02 03:04:05."));
}

}  // namespace
}  // namespace Zorvikon::Testing
