// The follower count view: the shared count in its shortest text, registered at the end of
// the frame it was enabled in.
#include "game/view_followers.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

class ViewFollowersTest : public Testing::EngineTest {
protected:
    View_GLP_Followers& Build(bool withText = true)
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Followers Text");
        if (withText) text = &object.AddComponent<Text>();
        auto& view = object.AddComponent<View_GLP_Followers>();
        view._numberOfFollowers = followers;
        view.OnGainFollowers = gained;
        return view;
    }

    std::shared_ptr<FloatVariable> followers = std::make_shared<FloatVariable>(0.0f);
    std::shared_ptr<FloatChannel> gained = std::make_shared<FloatChannel>("followers gained");
    Text* text = nullptr;
};

TEST_F(ViewFollowersTest, ShowsTheSharedCountInThePlayersShortForm)
{
    struct Case {
        float followers;
        const char* shown;
    };
    for (Case c : {Case{1234.5f, "1234.5"}, Case{20.0f, "20"}, Case{0.1f, "0.1"}, Case{0.0f, "0"},
                   Case{100000.0f, "100K"}, Case{123456789.0f, "123M"}}) {
        SCOPED_TRACE(c.shown);
        Build();
        Frames(1);
        followers->SetValue(c.followers);
        gained->Raise(-7.0f);  // the carried value is not what is shown
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(ViewFollowersTest, RegistersAtTheEndOfTheFrameAndShowsWhatWasAnnouncedMeanwhile)
{
    Build();
    followers->SetValue(50.0f);
    gained->Raise(50.0f);
    EXPECT_EQ(text->text, "");  // not registered before its first frame ends

    Frames(1);
    EXPECT_EQ(text->text, "50");  // the channel replays its latest value on registration
}

TEST_F(ViewFollowersTest, LeavesTheChannelWhenDisabledAndComesBackAtTheEndOfTheFrame)
{
    View_GLP_Followers& view = Build();
    Frames(1);
    view.SetEnabled(false);
    followers->SetValue(20.0f);
    gained->Raise(20.0f);
    EXPECT_EQ(text->text, "");

    view.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(text->text, "20");
    EXPECT_EQ(gained->ListenerCount(), 1u);
}

TEST_F(ViewFollowersTest, WithoutATextWidgetTheUpdateIsALoggedSkip)
{
    Build(/*withText=*/false);
    Frames(1);
    gained->Raise(3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "\"Followers Text\" has no text widget or follower count; the followers are not shown."));
}

}  // namespace
}  // namespace Zorvikon::Glowpost
