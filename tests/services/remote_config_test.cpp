// Remote configuration: queued work, lookups and their defaults, the remote event and the
// version check.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "services/behaviour_remote_event.h"
#include "services/behaviour_version_checker.h"
#include "services/data_game_store_url.h"
#include "services/zorvik_remote_config.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

using RemoteConfig::Behaviour_VersionChecker;
using RemoteConfig::ZorvikRemoteConfig;

// Supplies the two outside inputs of these tests, a remote source backed by a map and a store
// address registered as a resource. Both act on the current engine, so they must be called again
// after a restart.
class RemoteConfigTest : public ServicesTest {
protected:
    void Connect(std::map<std::string, std::string> values)
    {
        // The map is captured by copy because the lookup outlives this call. An absent key gives
        // no value, while a key with empty text gives an empty string, and the tests need both.
        ZorvikRemoteConfig::GetRemoteValue() = [values](const std::string& key) -> std::optional<std::string> {
            auto found = values.find(key);
            if (found == values.end()) return std::nullopt;
            return found->second;
        };
        // Must come after the source is in place, since waiting work runs inside this call and
        // looks its values up at once.
        ZorvikRemoteConfig::SetConnected();
    }
    void SetStoreUrl(std::string android)
    {
        auto urls = std::make_shared<RemoteConfig::Data_GameStoreUrl>();
        urls->androidGameUrl = std::move(android);
        engine().resources().Register<RemoteConfig::Data_GameStoreUrl>("Zorvikon/StoreUrl", urls);
    }
};

// Work handed over before the connection is kept and repeated on each connection, in the order it
// was added. Work handed over while connected runs immediately and is not kept.
TEST_F(RemoteConfigTest, WorkWaitsForTheConnectionAndRunsAgainOnEveryConnection)
{
    std::vector<std::string> ran;
    ZorvikRemoteConfig::DoOnRemoteConnected([&ran] { ran.push_back("first"); });
    ZorvikRemoteConfig::DoOnRemoteConnected([&ran] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    ZorvikRemoteConfig::SetConnected();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ZorvikRemoteConfig::DoOnRemoteConnected([&ran] { ran.push_back("now"); });
    EXPECT_EQ(ran.back(), "now");
    ran.clear();
    ZorvikRemoteConfig::SetConnected();
    // The third action is absent, which shows that it was run once and never queued.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Calling an empty std::function throws, so this line passes only if the empty action is
    // ignored although the connection is up.
    ZorvikRemoteConfig::DoOnRemoteConnected({});  // an empty action is no action
}

TEST_F(RemoteConfigTest, LookupsFallBackToTheDefault)
{
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("key", "default"), "default") << "not connected";
    // Connected but still without a source, the state between the two others; the lookup must not
    // call an unset function.
    ZorvikRemoteConfig::SetConnected();
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("key", "default"), "default") << "no remote source";
    Connect({{"key", "remote"}, {"empty", ""}});
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("key", "default"), "remote");
    // A value that is present but empty counts as not set, just like an absent key.
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("empty", "default"), "default");
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("absent", "default"), "default");
}

TEST_F(RemoteConfigTest, TheRemoteEventFiresOnAnExactMatchAndAlwaysLogs)
{
    struct Case {
        const char* remote;
        int fired;
    };
    // The match is case-sensitive, so "ON" does not fire. The empty value does, because it is
    // replaced by the default "on", which equals the required value.
    for (const Case& c : {Case{"on", 1}, Case{"ON", 0}, Case{"off", 0}, Case{"", 1}}) {
        // A fresh engine for each case, so that neither the connection nor an earlier event
        // carries over into the next count.
        RestartKeeping(nullptr);
        int fired = 0;
        StartWith([&fired](Engine& e) {
            auto& event = e.CreateObject("Remote").AddComponent<RemoteConfig::Behaviour_RemoteEvent>();
            event._remoteKey = "feature";
            event._remoteDefaultValue = "on";
            event._requiredRemoteValue = "on";
            event._onValueMatch.AddAuthored([&fired] { ++fired; });
        });
        Frames(1);
        EXPECT_EQ(fired, 0) << "waits for the connection";
        Connect({{"feature", c.remote}});
        EXPECT_EQ(fired, c.fired) << c.remote;
        // The log shows the value after the fallback: an empty remote value is logged as "on",
        // while "ON" is logged as received.
        const std::string seen = std::string(c.remote).empty() ? "on" : c.remote;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Remote value of `feature` is `" + seen + "`.")) << c.remote;
    }
}

TEST_F(RemoteConfigTest, TheRemoteEventCanSkipTheCheckAndBeCalledDirectly)
{
    Handle<RemoteConfig::Behaviour_RemoteEvent> event;
    int fired = 0;
    StartWith([&](Engine& e) {
        auto& added = e.CreateObject("Remote").AddComponent<RemoteConfig::Behaviour_RemoteEvent>();
        added._checkOnStart = false;
        added._onValueMatch.AddAuthored([&fired] { ++fired; });
        event = added;
    });
    Frames(1);
    Connect({});
    EXPECT_EQ(fired, 0);
    // The direct call fires without any comparison, as no key, default or required value was set
    // here.
    event->CallEvent();
    EXPECT_EQ(fired, 1);
}

TEST_F(RemoteConfigTest, VersionsCompareAsNumbersFirstPartFirst)
{
    struct Case {
        const char* local;
        const char* remote;
        bool outdated;
    };
    // The first part that differs decides. 1.2.0 is older than 1.10.0 because 2 is less than 10,
    // although as text "1.10.0" sorts first; 1.0.0 beats 0.99.99 on its first part alone.
    const Case cases[] = {{"1.0", "1.0.1", true},    {"1.0.10", "1.0.9", false}, {"1.2.0", "1.10.0", true},
                          {"2.0.0", "1.9.9", false}, {"1.2.3", "1.2.3", false},  {"1", "1.0.0", false},
                          {"0.9.9", "1", true},      {"1.9", "2.0", true},       {"1.0.0", "0.99.99", false}};
    for (const Case& c : cases) {
        auto local = Behaviour_VersionChecker::GetVersionArray(c.local);
        auto remote = Behaviour_VersionChecker::GetVersionArray(c.remote);
        // Parsing yields an optional, so both must hold a value before they are dereferenced
        // below.
        ASSERT_TRUE(local && remote) << c.local << " " << c.remote;
        EXPECT_EQ(Behaviour_VersionChecker::IsNewer(*remote, *local), c.outdated) << c.local << " vs " << c.remote;
    }
    // Missing parts count as zero, which is why "1" and "1.0.0" compare as equal above.
    EXPECT_EQ(Behaviour_VersionChecker::GetVersionArray("1.2"), (Behaviour_VersionChecker::VersionArray{1, 2, 0}));
    // White space around the whole text is dropped, but inside it, as in "1. 2" below, it makes
    // the version unreadable.
    EXPECT_EQ(Behaviour_VersionChecker::GetVersionArray(" 3.4.5\n"), (Behaviour_VersionChecker::VersionArray{3, 4, 5}));
    // Each part must consist of digits only, with three parts at most. 2147483648 is one more than
    // a 32-bit int can hold and must be rejected, not wrapped around.
    for (const char* bad : {"", "1.2.3.4", "1.2-beta", "1..2", "1.", ".1", "v1.2", "-1.0", "+1.0", "1.2147483648",
                            "1. 2", "1,2"})
        EXPECT_FALSE(Behaviour_VersionChecker::GetVersionArray(bad)) << bad;
}

class VersionCheckTest : public RemoteConfigTest {
protected:
    // Runs one complete check in a fresh engine and returns how often the outdated event fired, so
    // 0 means current, unreadable or skipped; the callers use the log to tell these apart.
    int Check(const std::string& local, const std::string& remote)
    {
        RestartKeeping(nullptr);
        engine().application().SetVersion(local);
        engine().application().SetBundleIdentifier("com.test.game");
        // Without a store address the check is skipped and every result would be 0.
        SetStoreUrl("https://store.example/app");
        int outdated = 0;
        StartWith([&outdated](Engine& e) {
            e.CreateObject("Version").AddComponent<Behaviour_VersionChecker>().OnOutdated.AddAuthored(
                [&outdated] { ++outdated; });
        });
        Frames(1);
        Connect({{"game_version", remote}});
        // The connection triggers the check synchronously, so the count is final without another
        // frame.
        return outdated;
    }
};

TEST_F(VersionCheckTest, AnOutdatedGameWarnsAndFires)
{
    // 1.0 reads as 1, 0, 0 and 1.0.1 is newer in the third part. The warning below still quotes
    // the local version as written, without the added zero.
    EXPECT_EQ(Check("1.0", "1.0.1"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Remote game version of com.test.game_android_version is 1.0.1."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Game is out of date, current version is 1.0 of 1.0.1"));
    EXPECT_EQ(Check("1.0.10", "1.0.9"), 0);
    EXPECT_EQ(Check("1.2.0", ""), 0) << "an empty remote value reads as the local version";
}

TEST_F(VersionCheckTest, VersionsThatCannotBeReadAreNeverOutdated)
{
    // A fourth part, a suffix and a number too large for an int. Each would look newer than 1.0.0
    // if read loosely, so a result of 0 shows that it was rejected as a whole.
    for (const char* remote : {"9.9.9.9", "2.0-beta", "99999999999.0"}) {
        // The log outlives the restart inside Check, so it is cleared for the exact count of one
        // to belong to this case.
        log.Clear();
        EXPECT_EQ(Check("1.0.0", remote), 0) << remote;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "cannot be compared"), 1u) << remote;
    }
    log.Clear();
    // An unreadable local version blocks the comparison in the same way, even against a valid
    // newer one.
    EXPECT_EQ(Check("1.0.0-dev", "2.0.0"), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "cannot be compared"), 1u);
}

TEST_F(VersionCheckTest, NoStoreUrlNoCheck)
{
    // The empty text registers a resource without an address, while the null pointer leaves the
    // resource out; both must be treated alike. Check cannot be used here because it sets an
    // address.
    for (const char* url : std::initializer_list<const char*>{"", nullptr}) {
        RestartKeeping(nullptr);
        if (url) SetStoreUrl(url);
        engine().application().SetVersion("1.0.0");
        int outdated = 0;
        StartWith([&outdated](Engine& e) {
            e.CreateObject("Version").AddComponent<Behaviour_VersionChecker>().OnOutdated.AddAuthored(
                [&outdated] { ++outdated; });
        });
        Frames(1);
        log.Clear();
        // The remote version is newer than the local 1.0.0, so the missing address is the only
        // reason for the event to stay silent.
        Connect({{"game_version", "2.0.0"}});
        EXPECT_EQ(outdated, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Cannot show game update screen because game url is not set on resources."));
        // The check stops before it reports the remote version, so the warning is the only trace.
        EXPECT_EQ(log.CountContaining(LogLevel::Info, "Remote game version"), 0u);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
