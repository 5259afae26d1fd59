// Callback lists: identity-based removal, owners that die, and changes made during a raise.
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Exercises callback lists and the events built on them: how a callback is identified for removal,
// what becomes of it when its owner is destroyed, and what changes made during a raise do.
// Listener counts its calls and, being a component, can be destroyed through the engine. Tests
// that destroy one run a frame before invoking the list, so that the destruction has been carried
// out.
class Listener : public Component {
public:
    void Hear() { ++heard; }
    int heard = 0;
};

// The event names Raiser as its owner, so the tests raise it through Fire.
struct Raiser {
    Event<Raiser, int> changed;
    void Fire(int value) { changed.Raise(value); }
};

using CallbackListTest = EngineTest;

TEST_F(CallbackListTest, MemberCallbacksAreRemovedByTargetAndMethod)
{
    Listener& listener = engine().CreateObject("l").AddComponent<Listener>();
    CallbackList<> list;
    list.Add({&listener, &Listener::Hear});
    list.Add({&listener, &Listener::Hear});
    list.Remove({&listener, &Listener::Hear});
    list.Invoke();
    // Two equal callbacks were added and one Remove took out just one of them, so the listener
    // hears a single call.
    EXPECT_EQ(listener.heard, 1);
}

// A member delegate keeps its target and method itself; a second base, a virtual method and
// a const method must still reach the right object and override.
struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};
struct Speaker {
    virtual ~Speaker() = default;
    virtual void Speak(int words) { said += words; }
    void Recall(int& into) const { into = said; }
    int said = 0;
};
// Speaker is the second base, so a Speaker pointer to this object generally holds another address
// than the object itself. The factor of ten shows that the override ran.
struct LoudSpeaker : Counted, Speaker {
    void Speak(int words) override { said += 10 * words; }
};

TEST_F(CallbackListTest, MemberCallbacksReachTheirObjectThroughCopies)
{
    LoudSpeaker loud;
    Speaker* asSpeaker = &loud;
    CallbackList<int> list;
    {
        Delegate<void(int)> speak(asSpeaker, &Speaker::Speak);
        CallbackList<int> first(speak);
        list = first;  // the copy outlives the delegate it was made from
    }
    list.Add({&loud, &LoudSpeaker::Speak});
    list.Invoke(2);
    // Both callbacks reach the override, one through the base pointer and one directly: 2 * (10 *
    // 2) = 40.
    EXPECT_EQ(loud.said, 40);

    int recalled = 0;
    Delegate<void(int&)> recall(asSpeaker, &Speaker::Recall);
    Delegate<void(int&)> copy = recall;
    copy(recalled);
    EXPECT_EQ(recalled, 40);
    EXPECT_TRUE(copy.SameAs(recall));
}

TEST_F(CallbackListTest, ACallbackOfADestroyedComponentIsNeverCalled)
{
    Listener& listener = engine().CreateObject("l").AddComponent<Listener>();
    int ownedCalls = 0;
    CallbackList<> list;
    list.Add({&listener, &Listener::Hear});
    // A plain lambda has no target to follow, so Owned ties its life to the listener.
    list.Add(Delegate<void()>::Owned(listener, [&ownedCalls] { ++ownedCalls; }));
    engine().Destroy(listener.object());
    Frames(1);
    list.Invoke();
    // Only the lambda's count can be checked, as the listener that held the other one is gone.
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(CallbackListTest, ChangesDuringARaiseCountFromTheNextRaise)
{
    CallbackList<> list;
    int added = 0;
    int first = 0;
    // Declared before it is assigned, because the lambda captures it by reference to remove
    // itself.
    Delegate<void()> self;
    self = Delegate<void()>([&] {
        ++first;
        list.Remove(self);
        list.Add([&added] { ++added; });
    });
    list.Add(self);
    // The callback removes itself and adds another while the list is being walked. The new one
    // waits for the next raise, which then runs it alone.
    list.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    list.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(CallbackListTest, KeyedLambdasWithTheSameKeyAndTagAreOneIdentity)
{
    int calls = 0;
    int key = 0;
    CallbackList<int> list;
    list.Add(Delegate<void(int)>::Keyed(&key, 7, [&calls](int value) { calls += value; }));
    // The lambda is a different one, but removal compares only the key and the tag.
    list.Remove(Delegate<void(int)>::Keyed(&key, 7, [](int) {}));
    list.Invoke(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(CallbackListTest, AKeyedLambdaIsSilencedWhenItsTrackedKeyDies)
{
    Listener& listener = engine().CreateObject("l").AddComponent<Listener>();
    int calls = 0;
    CallbackList<> list;
    // The key is a component, so its destruction also ends the callback; the plain int key of the
    // test above has no such life to follow.
    list.Add(Delegate<void()>::Keyed(&listener, 1, [&calls] { ++calls; }));
    engine().Destroy(listener.object());
    Frames(1);
    list.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST_F(CallbackListTest, AConnectionTakesOutExactlyItsOwnCallback)
{
    std::string heard;
    CallbackList<> list;
    Connection first = list.Add([&heard] { heard += "first "; });
    Connection second = list.Add([&heard] { heard += "second "; });
    first.Disconnect();
    first.Disconnect();  // a second time does nothing
    list.Invoke();
    EXPECT_EQ(heard, "second ");
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(second.IsConnected());
}

TEST_F(CallbackListTest, ConnectionsOutliveTheirListAndStayWithTheListTheyWereMadeOn)
{
    int calls = 0;
    // Both connections are declared outside the block so that they outlive the list.
    Connection orphan;
    ScopedConnection scopedOrphan;
    {
        CallbackList<> list;
        orphan = list.Add([&calls] { ++calls; });
        scopedOrphan = list.Add([&calls] { ++calls; });
        // The copy is taken before the disconnect. It holds both callbacks, and the connection,
        // made on the original, does not reach into it.
        CallbackList<> copy = list;
        orphan.Disconnect();
        copy.Invoke();
        EXPECT_EQ(calls, 2) << "the copy keeps both callbacks";
        // Connected once more, so that the list dies while this connection is still live.
        orphan = list.Add([&calls] { ++calls; });
    }
    EXPECT_FALSE(orphan.IsConnected());
    orphan.Disconnect();  // the list is gone: nothing to do, nothing touched
}

TEST_F(CallbackListTest, AScopedConnectionLeavesWhenItDies)
{
    int calls = 0;
    Raiser raiser;
    {
        ScopedConnection scoped = raiser.changed.Subscribe([&calls](int) { ++calls; });
        raiser.Fire(1);
    }
    raiser.Fire(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(raiser.changed.SubscriberCount(), 0u);
}

TEST_F(CallbackListTest, AComponentsKeptConnectionsEndWhenItIsDisabled)
{
    class Subscriber : public Component {
    public:
        explicit Subscriber(Raiser& raiser) : raiser_(raiser) {}
        int heard = 0;

    protected:
        // Subscribing on each enable is balanced by the kept connection, which ends on disable.
        // Without that, enabling again would leave two subscriptions.
        void OnEnabled() override { KeepUntilDisabled(raiser_.changed.Subscribe({this, &Subscriber::Hear})); }

    private:
        void Hear(int) { ++heard; }
        Raiser& raiser_;
    };
    Raiser raiser;
    Subscriber& subscriber = engine().CreateObject("s").AddComponent<Subscriber>(raiser);
    raiser.Fire(1);
    subscriber.SetEnabled(false);
    raiser.Fire(1);
    subscriber.SetEnabled(true);
    raiser.Fire(1);
    // The first and third raises are heard; the second falls while the component is disabled.
    EXPECT_EQ(subscriber.heard, 2);
    EXPECT_EQ(raiser.changed.SubscriberCount(), 1u) << "enabled again: subscribed once, not twice";
    engine().Destroy(subscriber.object());
    Frames(1);
    EXPECT_EQ(raiser.changed.SubscriberCount(), 0u);
}

TEST_F(CallbackListTest, EventsAreRaisedOnlyByTheirOwner)
{
    Raiser raiser;
    int sum = 0;
    // The returned connection is dropped, yet the subscription stays, unlike with a
    // ScopedConnection.
    raiser.changed.Subscribe([&sum](int value) { sum += value; });
    raiser.Fire(3);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(raiser.changed.SubscriberCount(), 1u);
}

TEST_F(CallbackListTest, WiredEventsRunAuthoredListenersFirst)
{
    std::string order;
    WiredEvent<> wired;
    wired.AddListener([&order] { order += "runtime "; });
    // Added second but run first: authored callbacks come before the runtime ones whatever the
    // order of adding, and RemoveAllListeners leaves them in place.
    wired.AddAuthored([&order] { order += "authored "; });
    wired.Invoke();
    EXPECT_EQ(order, "authored runtime ");
    wired.RemoveAllListeners();
    EXPECT_EQ(wired.ListenerCount(), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
