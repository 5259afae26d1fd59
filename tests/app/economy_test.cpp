// The economy as a new player meets it, through the scripted player of the headless game:
// tapping steadily and buying each upgrade as soon as it is affordable, the first upgrade
// comes within 45 seconds and the third within 3 minutes, and the last is still half an
// hour to an hour away.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

TEST(Economy, ANewPlayerBuysTheFirstUpgradesInMinutesAndTheLastInAboutAnHour)
{
    const ScratchFolder dataDir("glowpost-economy");
    // An hour at 60 frames a second, about ten taps a second.
    const ChildResult run = RunChild(GLOWPOST_EXECUTABLE, {"--headless", "--buy", "--tap-every", "6", "--frames",
                                                           "216000", "--data-dir", dataDir.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string out = run.out.substr(0, run.out.find_last_not_of('\n') + 1);
    const std::string lastLine = out.substr(out.find_last_of('\n') + 1);
    const nlohmann::json summary = nlohmann::json::parse(lastLine, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out;
    const std::vector<double> bought = summary["upgradeSeconds"].get<std::vector<double>>();

    ASSERT_EQ(bought.size(), 7u) << "the whole chain within the hour: " << summary.dump();
    EXPECT_LE(bought[0], 45.0);
    EXPECT_LE(bought[2], 3.0 * 60.0);
    EXPECT_GE(bought.back(), 30.0 * 60.0) << "not so fast that the chain is over in minutes";
    EXPECT_LE(bought.back(), 60.0 * 60.0);
    for (std::size_t i = 1; i < bought.size(); ++i)
        EXPECT_GT(bought[i] - bought[i - 1], 10.0) << "each upgrade is a step of its own: " << i;
    EXPECT_EQ(summary["upgradeIndex"], 7);
}

}  // namespace
}  // namespace Zorvikon::Testing
