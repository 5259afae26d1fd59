// Reactions to progression levels: at and above the level, once per install, in the order
// of their objects, matched by object or by id, and switching identified objects.
#include <memory>
#include <string>
#include <vector>

#include "core/behaviour_id.h"
#include "core/game_manager.h"
#include "engine/saved_int64.h"
#include "progression/behaviour_on_progression_level.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/device_settings.h"

namespace Zorvikon::Testing {
namespace {

using Reaction = Progression::Behaviour_OnProgressionLevel;

// The device settings live in the fixture and outlast each engine, so a test can close a run and
// open another over the same saved data. Tests make a progression and reactions to it, run frames
// so they start, and compare `heard`, which holds the raised events in order, with what they
// expect. One-time reactions also leave a flag on the device, read back through SavedFlag.
class OnProgressionLevelTest : public ProgressionTest {
protected:
    OnProgressionLevelTest() { Restart(device.Open()); }

    // A new run over the same device, the XP total saved as `total` beforehand (-1: as left).
    void Relaunch(std::int64_t total = -1)
    {
        // The running game is closed first so that its last writes are on the device before the
        // new total is put over them. The total must be there before the last Restart opens the
        // device for the new run.
        Restart();
        if (total >= 0) SetInt64(*device.Open(), "PRG_XP", total);
        Restart(device.Open());
        heard.clear();
    }

    // With these thresholds a total of 250 is level 2 and 350 is level 3.
    Behaviour_Progression& MakeXp() { return MakeProgression("XP", LevelList({100, 300, 600, 1000, 1500})); }

    // A reaction to XP at `level` on an object of that name (the first child of a holder of
    // its own), recording what it raises.
    Reaction& MakeReaction(const std::string& name, int level)
    {
        // The object's name becomes part of the key a one-time reaction saves under, such as
        // EV_Reaction_0 for "Reaction", so tests that relaunch must use the same name to find the
        // same flag.
        Engine::BuildScope build(engine());
        Object& holder = engine().CreateObject(name + " Holder");
        auto& reaction = engine().CreateObject(name, &holder).AddComponent<Reaction>();
        reaction._requiredProgressionID = "XP";
        reaction._requiredProgressionLevel = level;
        reaction.OnReachLevel.AddAuthored([this, name] { heard.push_back(name + " reached"); });
        reaction.OnNotInLevel.AddAuthored([this, name] { heard.push_back(name + " not in level"); });
        return reaction;
    }

    int SavedFlag(const std::string& key) const
    {
        // A missing key gives -1, which no check can mistake for a stored 0 or 1. A value stored
        // as another type than int makes std::get throw.
        const auto found = device.Committed().find(key);
        return found == device.Committed().end() ? -1 : std::get<int>(found->second);
    }

    DeviceSettings device;
    std::vector<std::string> heard;
};

// The total goes 350, 250, 350, leaving level 3 and coming back. A reaction that was not one-time
// would raise more events; here the first stays the only one.
TEST_F(OnProgressionLevelTest, AOneTimeReactionHappensOnceAndNeverAgainAfterARestart)
{
    Relaunch(350);
    Behaviour_Progression& xp = MakeXp();
    MakeReaction("Reaction", 3).SetOneTime(true);
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Reaction reached"}) << "learnt at start from the saved level";
    EXPECT_EQ(SavedFlag("EV_Reaction_0"), 1);
    xp.AddProgress(-100);  // level 2
    xp.AddProgress(100);   // level 3 again
    Frames(2);
    EXPECT_EQ(heard.size(), 1u);

    // No total is passed, so the saved 350 and the flag both carry over. The new reaction takes
    // `_happened` from that flag and keeps silent from the start, even when the level is left and
    // reached again.
    Relaunch();
    Behaviour_Progression& again = MakeXp();
    Reaction& reaction = MakeReaction("Reaction", 3);
    reaction.SetOneTime(true);
    Frames(2);
    again.AddProgress(-100);
    again.AddProgress(100);
    Frames(2);
    EXPECT_TRUE(heard.empty()) << "neither reached nor not in level once it happened";
    EXPECT_TRUE(reaction._happened);
}

TEST_F(OnProgressionLevelTest, ReactsAtTheLevelAndAboveItOnlyWithRemain)
{
    struct Case {
        std::int64_t total;
        bool remain;
        const char* expected;
    };
    // The reaction asks for level 3. A total of 350 is exactly that level, so remain makes no
    // difference; 1000 is above it and counts only with remain; 100 is below it and does not count
    // even then.
    for (const Case& c : std::vector<Case>{{350, false, "Reaction reached"},
                                           {350, true, "Reaction reached"},
                                           {1000, false, "Reaction not in level"},
                                           {1000, true, "Reaction reached"},
                                           {100, true, "Reaction not in level"}}) {
        Relaunch(c.total);
        MakeXp();
        Reaction& reaction = MakeReaction("Reaction", 3);
        reaction.SetRemain(c.remain);
        Frames(2);
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.total << (c.remain ? " with" : " without") << " remain";
        EXPECT_EQ(reaction._happened, std::string(c.expected) == "Reaction reached");
        // The extra frame gives a save the chance to reach the device, so the -1 means that none
        // was made. `_happened` is still set on a reaction that is not one-time; it just stays in
        // memory.
        Frames(1);
        EXPECT_EQ(SavedFlag("EV_Reaction_0"), -1) << "only one-time reactions are saved";
    }
}

TEST_F(OnProgressionLevelTest, ReactionsUnderOneParentHearEachLevelUpInTheOrderTheyStand)
{
    Object& parent = engine().CreateObject("Reactions");
    Object& first = engine().CreateObject("First", &parent);
    Object& second = engine().CreateObject("Second", &parent);
    // The second is set up (and enabled) before the first: its place decides, not its turn.
    for (Object* object : {&second, &first}) {
        auto& reaction = object->AddComponent<Reaction>();
        reaction._requiredProgressionID = "XP";
        reaction._requiredProgressionLevel = 2;
        // Both events record the bare name, so the list shows order only. The first pair comes
        // from the start at level 1, the second from the 100 points that bring level 2.
        reaction.OnReachLevel.AddAuthored([this, object] { heard.push_back(object->Name()); });
        reaction.OnNotInLevel.AddAuthored([this, object] { heard.push_back(object->Name()); });
    }
    Behaviour_Progression& xp = MakeXp();
    Frames(2);
    xp.AddProgress(100);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"First", "Second", "First", "Second"}));
}

TEST_F(OnProgressionLevelTest, MatchesTheProgressionSetOrAnyWithTheId)
{
    MakeXp();
    Behaviour_Progression& coins = MakeProgression("Coins", LevelList({10}));
    MakeReaction("By id", 1);
    Reaction& byObject = MakeReaction("By object", 1);
    // The id matches no progression, so this reaction can only be reached through the object set
    // on the next line. Both reactions ask for level 1, which a progression without progress
    // already has.
    byObject._requiredProgressionID = "nothing of that name";
    byObject._requiredProgression = coins;
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"By id reached", "By object reached"}));
}

TEST_F(OnProgressionLevelTest, RenamingTheObjectOfAOneTimeReactionMakesItReactAgain)
{
    Relaunch(350);
    MakeXp();
    MakeReaction("Reaction", 3).SetOneTime(true);
    Frames(2);
    // The total stays at 350 and so does the flag under the old name; the new name looks under
    // EV_Renamed_0, finds nothing, and reacts again.
    Relaunch();
    MakeXp();
    Reaction& renamed = MakeReaction("Renamed", 3);
    renamed.SetOneTime(true);
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Renamed reached"});
    EXPECT_EQ(SavedFlag("EV_Renamed_0"), 1);

    // Resetting clears both the memory of this reaction and its own saved flag, and leaves the
    // flag under the old name as it was. The frame lets the removal reach the device before it is
    // read.
    renamed.ResetSave();
    Frames(1);
    EXPECT_FALSE(renamed._happened);
    EXPECT_EQ(SavedFlag("EV_Renamed_0"), -1);
    EXPECT_EQ(SavedFlag("EV_Reaction_0"), 1);
}

TEST_F(OnProgressionLevelTest, CustomActionsSwitchIdentifiedObjects)
{
    struct Case {
        const char* action;
        const char* target;
        bool startsActive;
        bool endsActive;
    };
    // The rows cover switching on, switching off, a target id that no object has, and an action
    // that is not known. In the last two the badge must stay as it began.
    for (const Case& c : std::vector<Case>{{"ENA", "Badge", false, true},
                                           {"DIS", "Badge", true, false},
                                           {"ENA", "Unknown", false, false},
                                           {"XYZ", "Badge", false, false}}) {
        Relaunch(350);
        Object* badge = nullptr;
        {
            Engine::BuildScope build(engine());
            engine().CreateObject("Game Manager").AddComponent<GameManager>();
            badge = &engine().CreateObject("Badge");
            badge->AddComponent<Behaviour_ID>("Badge");
            badge->SetActive(c.startsActive);
        }
        MakeXp();
        // Level 9 is out of reach at 350, so the reaction answers at level 3 only if
        // SetCustomAction replaces its level. The "XYZ" row shows the opposite: the level is still
        // 9 and "not in level" is raised.
        Reaction& reaction = MakeReaction("Reaction", 9);
        reaction.SetCustomAction("XP", 3, c.action, c.target);
        Frames(2);
        EXPECT_EQ(badge->ActiveSelf(), c.endsActive) << c.action << " " << c.target;
        if (std::string(c.action) == "XYZ") {
            EXPECT_EQ(reaction._requiredProgressionLevel, 9) << "an unknown action changes nothing";
            EXPECT_EQ(heard, std::vector<std::string>{"Reaction not in level"});
        }
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
