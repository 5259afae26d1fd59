// The command line and the questions asked before progress is replaced.
#include <sstream>

#include <gtest/gtest.h>

#include "app/options.h"
#include "app/confirm_prompt.h"

namespace Zorvikon::App {
namespace {

// Checks the command line parser and the confirmation prompts in-process, without starting the
// game. ParseOptions turns a list of arguments into options or an error text that names the
// mistake. The prompts write their question to one stream and read the answer from another, so
// string streams can stand in for the terminal.
TEST(Options, FlagsAndTheirValuesAreRead)
{
    // Flags with and without values are mixed in one call, so a flag that took one argument too
    // many or too few would upset those after it.
    ParseResult parsed = ParseOptions({"--headless", "--frames", "120", "--tap-every", "3", "--buy", "--data-dir", "/tmp/x",
                                       "--seed", "42", "--screenshot", "shot.png", "--size", "1280x720", "--reset",
                                       "--yes", "--menu-at", "50", "--play-at", "70"});
    // Stops here on an error, as the options are only worth checking after a clean parse.
    ASSERT_EQ(parsed.error, "");
    const Options& options = parsed.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.tapEvery, 3);
    EXPECT_TRUE(options.buy);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(options.size, (ScreenSize{1280, 720}));
    EXPECT_TRUE(options.reset);
    EXPECT_TRUE(options.yes);
    EXPECT_EQ(options.menuAt, 50);
    EXPECT_EQ(options.playAt, 70);

    // Parsed in separate calls because export and import are refused together.
    EXPECT_EQ(ParseOptions({"--export-save", "save.json"}).options.exportSave, std::filesystem::path("save.json"));
    // The leading "./" keeps the dash away from the front of the value, where it could be taken
    // for an option, as "-h" is in the test below.
    EXPECT_EQ(ParseOptions({"--import-save", "./-odd.json"}).options.importSave, std::filesystem::path("./-odd.json"));
}

TEST(Options, MistakesAreNamed)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* fragment;
    };
    // Each fragment is only part of the expected message, often the offending value in quotes. For
    // sizes, a missing height, a zero width and a negative height are all refused.
    for (const Case& test : {Case{{"--frames"}, "--frames needs a number"},
                             Case{{"--frames", "ten"}, "\"ten\""},
                             Case{{"--frames", "-1"}, "0 or more"},
                             Case{{"--menu-at", "soon"}, "--menu-at"},
                             Case{{"--seed", "1.5"}, "--seed"},
                             Case{{"--data-dir"}, "--data-dir needs a path"},
                             Case{{"--size", "1280"}, "450x800, not \"1280\""},
                             Case{{"--size", "0x720"}, "not \"0x720\""},
                             Case{{"--size", "12x-5"}, "not \"12x-5\""},
                             // A forgotten value is no folder named after the next option.
                             Case{{"--data-dir", "--frames", "10"}, "--data-dir needs a path, not the option \"--frames\""},
                             Case{{"--screenshot", "-h"}, "--screenshot needs a path, not the option \"-h\""},
                             Case{{"--export-save", "--yes"}, "--export-save needs a path"},
                             Case{{"--import-save", "a.json", "--export-save", "b.json"}, "go one at a time"},
                             Case{{"--import-save", "a.json", "--reset"}, "go one at a time"},
                             Case{{"--windowed"}, "unknown option \"--windowed\""}}) {
        ParseResult parsed = ParseOptions(test.arguments);
        // An argument list accepted by mistake fails here too, since no fragment is found in an
        // empty error.
        EXPECT_NE(parsed.error.find(test.fragment), std::string::npos) << parsed.error;
    }
}

TEST(ConfirmPrompt, OnlyAClearYesResets)
{
    struct Case {
        const char* answer;
        bool reset;
    };
    // Upper and lower case both count as yes. A blank line and the end of input count as no, and
    // "yes please" shows that the whole answer has to match, not just its beginning.
    for (const Case& test : {Case{"y\n", true}, Case{"YES\n", true}, Case{"n\n", false}, Case{"\n", false},
                             Case{"", false}, Case{"yes please\n", false}}) {
        std::istringstream in(test.answer);
        std::ostringstream out;
        EXPECT_EQ(ConfirmReset("/tmp/data", in, out), test.reset) << test.answer;
        // The question must name the folder whatever the answer turns out to be.
        EXPECT_NE(out.str().find("/tmp/data"), std::string::npos);
    }
}

TEST(ConfirmPrompt, TheImportQuestionNamesBothPlacesAndTheBackup)
{
    std::istringstream in("y\n");
    std::ostringstream out;
    EXPECT_TRUE(ConfirmImport("/tmp/data", "/tmp/save.json", 17, in, out));
    // Compares the whole question, including the entry count 17 passed in above and the space
    // after "[y/N]", where the answer is typed on the same line.
    EXPECT_EQ(out.str(), "Replace the progress kept in /tmp/data by the save in /tmp/save.json (17 entries)? The current "
                         "progress is backed up first. [y/N] ");
}

}  // namespace
}  // namespace Zorvikon::App
