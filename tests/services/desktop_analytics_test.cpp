// The desktop analytics service: one JSON line per event in the data folder, and the
// remote configuration read from a file or fetched from a URL given by a setting.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/desktop_analytics.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/remote_config_loader.h"
#include "services/service_start_hooks.h"
#include "services/zorvik_analytics.h"
#include "services/zorvik_remote_config.h"
#include "tests/services/loopback_server.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // parse throws on a line that is not complete JSON, so a broken or blank line fails the test
    // instead of being skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class DesktopAnalyticsTest : public EngineTest {
protected:
    DesktopAnalyticsTest()
    {
        // The folder has to be set before Start loads the scene, so that the services find it when
        // they start.
        PlatformServices::Of(engine()).SetDataDirectory(folder.path());
        RegisterServiceStartHooks(engine());
        engine().scenes().Register("Game", [](Engine&) {});
    }
    // Whatever the services read at their start, such as the remote file or the URL setting, must
    // be in place before this call.
    void Start()
    {
        engine().scenes().LoadScene("Game");
        Frames(1);
    }
    std::filesystem::path EventsFile() const { return folder / "analytics.jsonl"; }

    ScratchFolder folder{"services"};
};

TEST_F(DesktopAnalyticsTest, EveryEventOfTheFacadeIsOneJsonLine)
{
    Start();
    using Analytics::ZorvikAnalytics;
    ZorvikAnalytics::RegisterLevelProgressStart();
    // Four frames of 0.25 s make the 1 second expected as level_time. No second start is
    // registered and no frame runs before the lose, and level_002 reports 1 as well.
    Frames(4, 0.25f);
    ZorvikAnalytics::RegisterLevelProgressWin("bonus");
    // The quotes in the name must be escaped in the file, or the line would not parse.
    ZorvikAnalytics::RegisterEvent("PurchaseItem:hat \"red\"");
    // The amount is expected in hundredths: 19.99 becomes the integer 1999.
    ZorvikAnalytics::RegisterIAPPurchase("EUR", *Decimal::Parse("19.99"), "com.test.no.ads", "r", "s");
    ZorvikAnalytics::RegisterLevelProgressLose(false);

    // The order of the lines matters: each level's time comes before its complete or fail event.
    // The order of keys within an object does not matter to the comparison.
    const std::vector<nlohmann::json> expected = {
        {{"type", "progression"}, {"status", "start"}, {"progression", {"level_001"}}},
        {{"type", "custom"}, {"event", "level_001:level_time"}, {"value", 1}},
        {{"type", "progression"}, {"status", "complete"}, {"progression", {"level_001", "bonus"}}},
        {{"type", "custom"}, {"event", "PurchaseItem:hat \"red\""}},
        {{"type", "purchase"},
         {"store", "android"},
         {"currency", "EUR"},
         {"amount", 1999},
         {"itemType", "default"},
         {"itemId", "com.test.no.ads"},
         {"cartType", "default"},
         {"receipt", "r"},
         {"signature", "s"}},
        {{"type", "custom"}, {"event", "level_002:level_time"}, {"value", 1}},
        {{"type", "progression"}, {"status", "fail"}, {"progression", {"level_002"}}},
    };
    EXPECT_EQ(ReadLines(EventsFile()), expected);
}

TEST_F(DesktopAnalyticsTest, ValuesAreWrittenInTheirShortestForm)
{
    Start();
    Analytics::ZorvikAnalytics::RegisterEvent("ratio", 0.1f);
    std::ifstream in(EventsFile());
    std::string line;
    std::getline(in, line);
    // The raw line is compared because parsing would hide the number's form. Widened to double,
    // 0.1f would print as 0.10000000149011612. The keys are in alphabetical order, as
    // nlohmann::json sorts them by default.
    EXPECT_EQ(line, R"({"event":"ratio","type":"custom","value":0.1})");
}

TEST_F(DesktopAnalyticsTest, TheRemoteFileOfTheDataFolderIsTheRemoteConfiguration)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Start can read it.
    std::ofstream(folder / "remote_config.json") << R"({"game_version":"1.4.0","kelvar_ad":true,"gap":2,"off":null})";
    Start();
    Frames(1, 1.0f);
    using RemoteConfig::ZorvikRemoteConfig;
    ASSERT_TRUE(ZorvikRemoteConfig::isRemoteConnected());
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("game_version", "x"), "1.4.0");
    // Values that are not strings arrive as their JSON text, so true becomes "true" and 2 becomes
    // "2". A null counts as missing and gives the caller's default.
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("kelvar_ad", "x"), "true");
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("gap", "x"), "2");
    EXPECT_EQ(ZorvikRemoteConfig::GetValue("off", "x"), "x");
}

TEST_F(DesktopAnalyticsTest, WithoutARemoteFileTheConfigurationNeverArrives)
{
    Start();
    Frames(5, 1.0f);
    EXPECT_FALSE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected());
    // Five more seconds pass without a second warning, so the missing file is reported once and
    // not on every frame.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "No remote configuration file at"), 1u);
}

TEST_F(DesktopAnalyticsTest, TheRemoteConfigurationIsFetchedFromTheSetUrl)
{
    LoopbackServer server;
    engine().settings().SetString(PlatformServices::RemoteConfigUrlKey, server.Url("/ok"));
    Start();
    // WaitForActivity is called on the concrete curl client, hence the cast. The assertion stops
    // the test before a null pointer could be used.
    auto* curl = dynamic_cast<CurlHttpClient*>(&PlatformServices::Of(engine()).Http());
    ASSERT_NE(curl, nullptr);
    // The answer comes over a real socket, so the number of ticks it takes is not fixed. The limit
    // of 400 rounds turns a lost answer into a failed assertion instead of an endless loop.
    for (int round = 0; round < 400 && !RemoteConfig::ZorvikRemoteConfig::isRemoteConnected(); ++round) {
        engine().Tick(0.25f);
        curl->WaitForActivity(20);
    }
    ASSERT_TRUE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected());
    EXPECT_EQ(RemoteConfig::ZorvikRemoteConfig::GetValue("game_version", "x"), "2.1.0");
    EXPECT_EQ(RemoteConfig::ZorvikRemoteConfig::GetValue("ratio", "x"), "0.5");
}

TEST(RemoteConfigLoader, FailedFetchesLeaveTheValuesNotReady)
{
    LoopbackServer server;
    struct Case {
        std::string url;
        double timeout;
        const char* errorFragment;
    };
    // The second address asks for 1048577 bytes, one more than the limit. Only the hanging one has
    // a short timeout, because it is the one case that must wait its timeout out.
    const Case cases[] = {{server.Url("/missing"), 5.0, "HTTP status 404"},
                          {server.Url("/chunked/" + std::to_string(RemoteConfigLoader::MaxBytes + 1)), 5.0,
                           "larger than the limit of 1048576 bytes"},
                          {server.Url("/text"), 5.0, "is not a JSON object"},
                          {server.Url("/hang"), 0.2, "timed out"},
                          {"http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/", 5.0, "could not be fetched"}};
    for (const Case& c : cases) {
        // A new capture for each case starts the error count at zero, which both the loop's end
        // and the count of exactly one below depend on.
        LogCapture log;
        CurlHttpClient client;
        RemoteConfigLoader loader;
        loader.Fetch(client, c.url, c.timeout);
        for (int round = 0; round < 400 && log.CountOf(LogLevel::Error) == 0; ++round) {
            client.Poll();
            client.WaitForActivity(20);
        }
        EXPECT_FALSE(loader.IsReady()) << c.url;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, c.errorFragment), 1u) << c.url;
    }
}

TEST(RemoteConfigLoader, OnlyARegularFileWithinTheLimitIsRead)
{
    ScratchFolder folder("remote-file");
    const std::filesystem::path fifo = folder / "fifo.json";
    // Opening a FIFO for reading normally blocks until a writer appears, so the type has to be
    // checked before the file is opened.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path zeros = folder / "zeros.json";
    // Reading /dev/zero never reaches an end, and a device has no useful size to compare with the
    // limit. It too must be turned away by its type, here seen through a link.
    std::filesystem::create_symlink("/dev/zero", zeros);
    const std::filesystem::path huge = folder / "huge.json";
    // The eight characters around the filler make the file 1048584 bytes long. It is valid JSON,
    // so only its size can be the reason for refusing it.
    std::ofstream(huge) << "{\"a\":\"" << std::string(RemoteConfigLoader::MaxBytes, 'x') << "\"}";
    const std::filesystem::path linked = folder / "linked.json";
    std::ofstream(folder / "real.json") << R"({"game_version":"3.0.0"})";
    // A link to a regular file is accepted: what counts is the type of the target, not the link
    // itself.
    std::filesystem::create_symlink(folder / "real.json", linked);
    std::filesystem::create_directory(folder / "folder.json");

    struct Case {
        std::filesystem::path file;
        const char* errorFragment;  // none: read
    };
    for (const Case& c : {Case{fifo, "it is not a regular file"}, Case{zeros, "it is not a regular file"},
                          Case{folder / "folder.json", "it is not a regular file"},
                          Case{huge, "it is larger than the limit of 1048576 bytes"}, Case{linked, nullptr}}) {
        LogCapture log;
        RemoteConfigLoader loader;
        loader.ReadFile(c.file);
        EXPECT_EQ(loader.IsReady(), c.errorFragment == nullptr) << c.file;
        if (c.errorFragment) {
            EXPECT_EQ(log.CountContaining(LogLevel::Error, c.errorFragment), 1u) << c.file;
        }
    }
}

TEST(RemoteConfigLoader, ALoaderGoneBeforeItsAnswerIsNotCalled)
{
    LoopbackServer server;
    CurlHttpClient client;
    auto loader = std::make_unique<RemoteConfigLoader>();
    loader->Fetch(client, server.Url("/ok"), 5.0);
    // The loader goes while its request is still under way. The polling that follows is where an
    // answer would be delivered to it, so a call into the destroyed object would happen there.
    loader.reset();
    for (int round = 0; round < 100 && client.ActiveCount() > 0; ++round) {
        client.Poll();
        client.WaitForActivity(20);
    }
    // The request must also come to an end without its loader and not stay active in the client.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(DesktopAnalytics, WithoutADataFolderNothingIsWritten)
{
    LogCapture log;
    DesktopAnalytics analytics({}, nullptr);
    analytics.Initialize();
    analytics.SendCustomEvent("a");
    analytics.SendCustomEvent("b", 1.0f);
    // Initialize and two events together give a single warning, so the missing folder is not
    // reported again for each event.
    EXPECT_EQ(log.Count(LogLevel::Warning, "No data folder is set: analytics events are not written."), 1u);
    EXPECT_TRUE(analytics.EventsFile().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
