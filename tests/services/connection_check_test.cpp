// The connectivity probe: only during play, pausing once on a failed probe, and the
// pause and focus path that needs no probe.
#include "core/game_manager.h"
#include "services/behaviour_connection_check.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Puts a GameManager and a connection check into a scene and steps the frames by known times,
// counting probes, lost connections and pauses. The HTTP double holds each request until the test
// answers it with FinishAll, so a test decides when and how a probe ends. A test calls Start, then
// Play, then runs frames; the answers are followed by one more frame before the results are
// checked.
class ConnectionCheckTest : public ServicesTest {
protected:
    // Without a manager the handle stays empty, so a test that passes false for withManager must
    // not call Play.
    void Start(float interval = 1.0f, bool pauseGame = true, bool withManager = true)
    {
        // The arguments are copied into the scene builder, while the handles and the counter
        // belong to the fixture and are reached through this.
        StartWith([=, this](Engine& e) {
            if (withManager) manager = e.CreateObject("Game").AddComponent<GameManager>();
            auto& added = e.CreateObject("Connection").AddComponent<Behaviour_ConnectionCheck>();
            added._checkInterval = interval;
            added._pauseGame = pauseGame;
            added._probeUrl = "http://127.0.0.1:9/probe";
            added.OnConnectionLost.AddAuthored([this] { ++lost; });
            check = added;
        });
    }
    void Play()
    {
        manager->PlayGame();
        manager->OnPause.Subscribe([this] { ++pauses; });
    }
    // Status 0 with an error text stands for a request that got no HTTP answer at all, unlike the
    // 503 used further down.
    static HttpResponse Failure() { return HttpResponse{0, {}, "Could not connect"}; }
    std::size_t Requests() const { return doubles->http->requests.size(); }

    Handle<GameManager> manager;
    Handle<Behaviour_ConnectionCheck> check;
    int lost = 0;
    int pauses = 0;
};

TEST_F(ConnectionCheckTest, NothingIsSentOutsidePlay)
{
    Start();
    Frames(1);
    // Three full intervals pass without a probe because the game is not in play. Once it is, the
    // next interval brings the first one.
    Frames(3, 1.0f);
    EXPECT_EQ(Requests(), 0u);
    manager->PlayGame();
    Frames(1, 1.0f);
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(doubles->http->requests[0]->Url(), "http://127.0.0.1:9/probe");
}

TEST_F(ConnectionCheckTest, SuccessfulProbesRepeatEveryInterval)
{
    Start();
    Play();
    Frames(1);
    EXPECT_EQ(Requests(), 1u) << "the first probe goes out at once";
    doubles->http->FinishAll(HttpResponse{204, {}, {}});
    // Two more intervals add two probes to the first. Both 204 and 200 count as a working
    // connection, so the body does not matter.
    Frames(2, 1.0f);
    EXPECT_EQ(Requests(), 3u);
    doubles->http->FinishAll(HttpResponse{200, "ok", {}});
    Frames(1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(manager->gameState, GameState::Play);
}

TEST_F(ConnectionCheckTest, AFailedProbePausesOnceAndStopsTheChecks)
{
    Start();
    Play();
    Frames(1);
    doubles->http->FinishAll(Failure());
    Frames(1);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(manager->gameState, GameState::Pause);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "The connection probe to http://127.0.0.1:9/probe failed"), 1u);
    // Going back to play does not start the checks again: five more intervals leave the count at
    // one request.
    manager->PlayGame();
    Frames(5, 1.0f);
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(lost, 1);
}

TEST_F(ConnectionCheckTest, OverlappingFailedProbesEachRaiseButPauseOnce)
{
    Start(0.25f);
    Play();
    Frames(1);
    // Nothing is answered yet, so the first probe and the three that follow at 0.25 seconds are
    // all open at once. Their four failures raise the event four times, but the game is paused
    // only for the first.
    Frames(3, 0.25f);
    ASSERT_EQ(Requests(), 4u);
    doubles->http->FinishAll(HttpResponse{503, {}, "HTTP status 503"});
    Frames(1);
    EXPECT_EQ(lost, 4);
    EXPECT_EQ(pauses, 1);
}

TEST_F(ConnectionCheckTest, WithoutPausingTheGameOnlyTheListFires)
{
    Start(1.0f, false);
    Play();
    Frames(1);
    doubles->http->FinishAll(Failure());
    Frames(1);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(pauses, 0);
    // The event still fires, but the decision to pause is left to whoever listens.
    EXPECT_EQ(manager->gameState, GameState::Play);
}

// Losing focus and being paused have opposite flags: false means lost for focus, true means lost
// for pause. Neither counts in the editor or outside play.
TEST_F(ConnectionCheckTest, LosingFocusOrPausingDuringPlayCountsAsLost)
{
    struct Case {
        bool pauseEvent;  // else a focus event
        bool flag;
        bool editor;
        bool playing;
        int lost;
    };
    const Case cases[] = {
        {false, false, false, true, 1},  // focus lost
        {false, true, false, true, 0},   // focus gained: a dialog closed, not a lost connection
        {true, true, false, true, 1},    // paused
        {true, false, false, true, 0},   // resumed
        {false, false, true, true, 0},   // in the editor
        {true, true, false, false, 0},   // not playing
    };
    for (const Case& c : cases) {
        RestartKeeping(nullptr);
        // The counters belong to the fixture and outlive the restart, so each row has to clear
        // them.
        lost = 0;
        pauses = 0;
        engine().application().SetIsEditor(c.editor);
        Start();
        if (c.playing) Play();
        Frames(1);
        // The first probe may already have gone out, so the rows compare with this number instead
        // of with 0.
        const std::size_t before = Requests();
        if (c.pauseEvent)
            engine().NotifyAppPause(c.flag);
        else
            engine().NotifyAppFocus(c.flag);
        EXPECT_EQ(lost, c.lost) << &c - cases;
        EXPECT_EQ(pauses, 0) << "this path does not pause the game";
        Frames(3, 1.0f);
        if (c.lost) {
            EXPECT_EQ(Requests(), before) << "the checks stop";
        } else if (c.playing) {
            EXPECT_GT(Requests(), before);
        }
    }
}

TEST_F(ConnectionCheckTest, DisablingStopsTheChecks)
{
    Start();
    Play();
    Frames(1);
    // One probe went out in the first frame; after disabling, three intervals bring no more.
    check->SetEnabled(false);
    Frames(3, 1.0f);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(ConnectionCheckTest, WithoutAGameManagerNothingHappens)
{
    Start(1.0f, true, false);
    Frames(3, 1.0f);
    // Without a manager there is no play state to look at, so even a lost focus is not counted.
    engine().NotifyAppFocus(false);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
