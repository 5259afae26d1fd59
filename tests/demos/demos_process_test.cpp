// The demos executable as a user meets it: the list, a refused name, a headless run that
// plays itself, and the window.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Each test starts the demos program as a child process and judges it by its exit code, its output
// and the files it leaves. Run adds a scratch data directory to the arguments, and Summary builds
// on it for headless runs that end by printing a JSON object. The scripted demos are held to exact
// counts where the script fixes them and to lower bounds where play may vary. Two of them are run
// twice with the same seed and must report the same summary.
class DemosProcess : public ::testing::Test {
protected:
    ChildResult Run(std::vector<std::string> arguments, ChildOptions options = {})
    {
        // The arguments are taken by value, so the caller's list stays unchanged and can be passed
        // again for a second run.
        arguments.insert(arguments.end(), {"--data-dir", scratch.path().string()});
        return RunChild(DEMOS_EXECUTABLE, arguments, options);
    }

    nlohmann::json Summary(std::vector<std::string> arguments)
    {
        ChildResult result = Run(std::move(arguments));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // The last JSON line is taken, so ordinary output printed before it does no harm.
        nlohmann::json summary = LastJsonLine(result.out);
        EXPECT_TRUE(summary.is_object()) << result.out;
        return summary;
    }

    // Google Test makes a new fixture for each test, so tests do not share this folder, but
    // repeated runs within one test do.
    ScratchFolder scratch{"demos"};
};

TEST_F(DemosProcess, TheListNamesEveryDemo)
{
    ChildResult result = Run({"--list"});
    EXPECT_EQ(result.exitCode, 0);
    // The two spaces after the name tie the match to the list's layout and rule out a longer name
    // that merely begins the same way.
    EXPECT_NE(result.out.find("grid-merge  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("palettes  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("shop-floor  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("camera-and-effects  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("movement-sandbox  "), std::string::npos) << result.out;
}

TEST_F(DemosProcess, HeadlessTheCameraDemoZoomsAndPansAndReportsTheCamera)
{
    nlohmann::json summary = Summary({"--demo", "camera-and-effects", "--headless", "--frames", "300"});
    EXPECT_EQ(summary["demo"], "camera-and-effects");
    // Widened to fit, then pinched closer: narrower than where it started.
    const float fieldOfView = summary["fieldOfView"].get<float>();
    EXPECT_GE(fieldOfView, 14.0f);
    EXPECT_LT(fieldOfView, 34.0f);
    // The sizes are asserted before indexing, so a malformed summary ends the test here.
    ASSERT_EQ(summary["cameraPosition"].size(), 3u);
    ASSERT_EQ(summary["panned"].size(), 2u);
    // The camera moves against the finger, hence a negative x for a drag to the right.
    EXPECT_LT(summary["panned"][0].get<float>(), -0.5f);  // the finger went right
    EXPECT_EQ(summary["shakes"], 1);
    EXPECT_GT(summary["strongestWobble"].get<float>(), 0.0f);
}

TEST_F(DemosProcess, AnUnknownDemoOrOptionIsRefusedWithTheWayOut)
{
    ChildResult unknown = Run({"--demo", "tetris", "--headless"});
    // Exit code 2 stands for a refused command line, both for an unknown demo and for an unknown
    // option.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("\"tetris\""), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("--list"), std::string::npos);
    ChildResult option = Run({"--colour", "red"});
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_NE(option.err.find("usage: zorvikon_demos"), std::string::npos) << option.err;
}

TEST_F(DemosProcess, HeadlessTheGridMergeDemoPlaysItselfAndReportsTheBoard)
{
    const std::vector<std::string> run = {"--demo", "grid-merge", "--headless", "--frames", "1800", "--seed", "7"};
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["demo"], "grid-merge");
    EXPECT_EQ(summary["mode"], "drag");
    EXPECT_EQ(summary["frames"], 1800);
    const int merges = summary["merges"].get<int>();
    // Four merges are the least that passes, which puts the lower bound for the coins at 8.
    EXPECT_GT(merges, 3);
    // Each merge pays both blocks' worth, an A being worth 1.
    EXPECT_GE(summary["coins"].get<float>(), 2.0f * static_cast<float>(merges));
    // The board is five strings of five characters, a letter A to H for a block and a dot for an
    // empty cell.
    ASSERT_EQ(summary["board"].size(), 5u);
    int blocks = 0;
    for (const auto& row : summary["board"]) {
        const std::string cells = row.get<std::string>();
        ASSERT_EQ(cells.size(), 5u);
        for (char cell : cells) {
            EXPECT_NE(std::string("ABCDEFGH.").find(cell), std::string::npos) << cells;
            blocks += cell != '.' ? 1 : 0;
        }
    }
    // The blocks are counted again from the printed cells, so the reported total cannot drift from
    // the board itself.
    EXPECT_EQ(summary["blocks"], blocks);
    // The whole object is compared, so a value that depends on the clock or on unseeded chance
    // would fail here. The second run also starts in the data directory the first one used, so
    // leftovers must not change the game.
    EXPECT_EQ(Summary(run), summary);  // one seed, one game
}

TEST_F(DemosProcess, HeadlessTheShopFloorServesCustomersAndTheGhostEndsWhereItsRecordingDid)
{
    const std::vector<std::string> run = {"--demo", "shop-floor", "--headless", "--frames", "1800", "--seed", "7"};
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["demo"], "shop-floor");
    EXPECT_EQ(summary["customers"], 20);
    EXPECT_GT(summary["served"].get<int>(), 0);
    EXPECT_GT(summary["arrivals"].get<int>(), 0);
    EXPECT_EQ(summary["crates"], 2);
    // One scan at the start and one for each of the two crates give 3.
    EXPECT_GE(summary["scans"].get<int>(), 3) << "the first scan and one a crate";
    // Three targets placed and one removed, and the replayed taps place and remove it again.
    EXPECT_EQ(summary["targets"], 2);
    // Ten seconds of recording at sixty frames a second, the same span that the physics steps
    // below cover.
    EXPECT_EQ(summary["fingerFrames"], 600);
    // The keeper gathers coins onto its stack and takes full stacks to the counter.
    EXPECT_GE(summary["coins"].get<int>(), 5);
    EXPECT_GE(summary["delivered"].get<int>(), 1);
    EXPECT_EQ(summary["explosions"], 1);
    EXPECT_GT(summary["keeperHp"].get<float>(), 0.0f);
    // Ten seconds at fifty physics steps a second, and the first sample at the start.
    EXPECT_EQ(summary["recordedSteps"], 501);
    // Asserted, because reading coordinates out of a missing entry would throw instead of
    // reporting a failed check.
    ASSERT_TRUE(summary.contains("ghostEnd")) << summary.dump();
    // The replay must have finished, otherwise the ghost's position would be a point on the way
    // and not its end.
    EXPECT_FALSE(summary["ghostPlaying"].get<bool>());
    EXPECT_NEAR(summary["ghostEnd"][0].get<float>(), summary["recordedEnd"][0].get<float>(), 1e-3f);
    EXPECT_NEAR(summary["ghostEnd"][1].get<float>(), summary["recordedEnd"][1].get<float>(), 1e-3f);
    EXPECT_EQ(Summary(run), summary);  // one seed, one shop
}

TEST_F(DemosProcess, HeadlessTheSandboxCharacterOpensTheDoorFromThePadAndWalksThroughIt)
{
    nlohmann::json summary = Summary({"--demo", "movement-sandbox", "--headless", "--frames", "900"});
    EXPECT_EQ(summary["demo"], "movement-sandbox");
    EXPECT_EQ(summary["mode"], "controller");
    EXPECT_EQ(summary["grounded"], true);
    ASSERT_EQ(summary["position"].size(), 3u);
    // In the goal, on the floor, beyond the wall at z = 9.
    EXPECT_NEAR(summary["position"][0].get<float>(), 0.0f, 1.5f);
    EXPECT_NEAR(summary["position"][1].get<float>(), 0.02f, 0.01f);
    // This accepts z from 13.5 to 15.5, which cannot be reached without passing the wall.
    EXPECT_NEAR(summary["position"][2].get<float>(), 14.5f, 1.0f);
    const nlohmann::json& events = summary["events"];
    EXPECT_EQ(events["padEntered"], 1);
    EXPECT_EQ(events["padCompleted"], 1);
    EXPECT_EQ(events["doorOpened"], 1);
    EXPECT_EQ(events["doorClosed"], 1);  // six seconds after it opened, behind the character
    EXPECT_EQ(events["goalReached"], 1);
    EXPECT_EQ(events["jumps"], 1);
    EXPECT_EQ(events["landings"], 2);  // at the start, and after the jump
    EXPECT_EQ(events["throws"], 1);
    // The single projectile thrown must also be gone again before the run ends.
    EXPECT_EQ(events["projectilesRemoved"], 1);
    EXPECT_EQ(summary["crates"], 6);
}

TEST_F(DemosProcess, TheWindowModeRunsAndDrawsTheBoardUnderADummyDisplay)
{
    const fs::path shot = scratch / "window.png";
    ChildOptions dummy;
    // SDL's dummy drivers let the window mode run on a machine without a display or a sound
    // device.
    dummy.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    // There is no --headless here, so the program takes the window path, and no --demo, so it
    // picks the demo itself.
    ChildResult result = Run({"--frames", "30", "--screenshot", shot.string()}, dummy);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // After conversion each pixel is one 32-bit value whatever format the PNG was loaded in, which
    // the cast below depends on. The result is a separate surface, so the loaded one can be freed.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(picture->pixels);
    // Every 97th pixel is enough. The step rarely divides a row evenly, so samples shift between
    // columns: in a row of 1000 they end at 970 and go on at 67 in the next.
    for (int i = 0; i < picture->w * picture->h; i += 97) colours.insert(pixels[i]);
    SDL_FreeSurface(picture);
    // A blank window would give a single colour, so more than eight shows that something was
    // drawn.
    EXPECT_GT(colours.size(), 8u);
}

}  // namespace
}  // namespace Zorvikon::Testing
