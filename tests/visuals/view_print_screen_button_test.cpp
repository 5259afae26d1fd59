// Screenshots numbered after the files already there, placed under the data folder, and
// failures reported as failures.
#include "visuals/view_print_screen_button.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/platform_services.h"
#include "engine/screen_capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Each test works in its own scratch folder and collects every answer of the button as a pair of
// file and saved flag. The folder and the answers belong to the fixture, not to a run, so they are
// still there when Start is called again after a restart.
class PrintScreenTest : public EngineTest {
protected:
    ScratchFolder data{"print-screen"};
    std::vector<std::pair<fs::path, bool>> answers;

    PrintScreenTest() { Start(); }

    // A run of the game: the data folder, a writer that saves a small file, and the button.
    View_PrintScreenButton& Start()
    {
        // The data folder and the writer are set on the engine's services, so Start gives them
        // anew to each run before it makes the button.
        PlatformServices::Of(engine()).SetDataDirectory(data.path());
        ScreenCapture::Of(engine()).SetWriter([](const fs::path& file) {
            // The error is dropped on purpose: if the folder can't be made, the stream below fails
            // to open and the writer returns false.
            std::error_code ignored;
            fs::create_directories(file.parent_path(), ignored);
            std::ofstream out(file);
            out << "png";
            return static_cast<bool>(out);
        });
        button_ = &engine().CreateObject("Screenshot").AddComponent<View_PrintScreenButton>();
        // Subscribing before any picture is asked for means no answer can be missed.
        button_->OnScreenshotTaken.Subscribe([this](const fs::path& file, bool saved) { answers.emplace_back(file, saved); });
        return *button_;
    }
    View_PrintScreenButton& button() { return *button_; }

private:
    // Points to the button of the latest run; Start replaces it, so a reference taken before a
    // restart must not be used after it.
    View_PrintScreenButton* button_ = nullptr;
};

TEST_F(PrintScreenTest, EachPictureTakesTheNextFreeNumberAcrossRuns)
{
    const fs::path pictures = data / "pictures";
    // All three are asked for before a frame runs, so each call has to claim its own number at
    // once instead of waiting for the earlier files to be written.
    for (int i = 0; i < 3; ++i) button().TakeScreenShot();
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<fs::path, bool>>{
                           {pictures / "screenshot_0.png", true},
                           {pictures / "screenshot_1.png", true},
                           {pictures / "screenshot_2.png", true}}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Screenshot saved to " + (pictures / "screenshot_2.png").string()));

    // The next run counts from 0 again, past the pictures already there and into gaps.
    fs::remove(pictures / "screenshot_1.png");
    Restart();
    // Drops the first run's answers, so the comparison below sees the second run alone.
    answers.clear();
    Start();
    button().TakeScreenShot();
    button().TakeScreenShot();
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<fs::path, bool>>{
                           {pictures / "screenshot_1.png", true},
                           {pictures / "screenshot_3.png", true}}));
    // The count passes 0, which exists, takes the gap at 1, passes 2 and takes 3, so the next
    // number to try is 4.
    EXPECT_EQ(button().index, 4);
}

TEST_F(PrintScreenTest, TheFolderIsInsideTheDataFolderUnlessGivenWhole)
{
    struct Case {
        std::string dir;
        fs::path expected;
    };
    const ScratchFolder elsewhere("print-screen-elsewhere");
    // A relative name is joined to the data folder, while an absolute path stands by itself.
    for (const Case& test : {Case{"", data / "pictures"}, Case{"shots/store", data / "shots/store"},
                             Case{elsewhere.path().string(), elsewhere.path()}}) {
        button().dir = test.dir;
        EXPECT_EQ(button().Folder(), test.expected) << test.dir;
    }
    // The button still has the folder of the last case, so this picture goes to the absolute path
    // and, that folder being new, gets number 0.
    button().TakeScreenShot();
    Frames(1);
    EXPECT_TRUE(fs::exists(elsewhere / "screenshot_0.png"));
}

TEST_F(PrintScreenTest, WithoutADataFolderNothingIsAsked)
{
    // The folder is taken away after the button was made, so the button has to look it up when the
    // picture is asked for. It refuses before anything is queued, hence no answer and nothing
    // pending.
    PlatformServices::Of(engine()).SetDataDirectory({});
    button().TakeScreenShot();
    Frames(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ScreenCapture::Of(engine()).PendingCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Screenshot\" takes no screenshot: this run has no data folder to save it in."));
}

TEST_F(PrintScreenTest, APictureThatCannotBeWrittenIsReportedAsNotSaved)
{
    // A file where the folder should be: nothing can be written below it, not even by root.
    std::ofstream(data / "pictures") << "in the way";
    button().TakeScreenShot();
    Frames(1);
    const fs::path file = data / "pictures" / "screenshot_0.png";
    // The listener is told of the failure with the path that was meant, so a caller can name the
    // file.
    EXPECT_EQ(answers, (std::vector<std::pair<fs::path, bool>>{{file, false}}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The screenshot " + file.string() + " was not saved."));
    // The line that reports a saved picture is logged as Info, so a count of 0 shows that no
    // success was claimed beside the error.
    EXPECT_EQ(log.CountOf(LogLevel::Info), 0u);
}

TEST_F(PrintScreenTest, UpdatingTheCanvasLaysOutItsListsAtOnce)
{
    Object& canvas = engine().CreateObject("canvas");
    canvas.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
    auto& root = canvas.AddComponent<RectTransform>();
    Object& list = engine().CreateObject("list", &canvas);
    list.AddComponent<RectTransform>().Stretch();
    list.AddComponent<VerticalLayout>();
    Object& first = engine().CreateObject("first", &list);
    auto& firstRect = first.AddComponent<RectTransform>();
    Object& second = engine().CreateObject("second", &list);
    second.AddComponent<RectTransform>();
    Frames(1);
    // Leaving the parent and coming back puts the row at the end of the list, which makes the
    // positions from the frame above out of date.
    first.SetParent(nullptr);
    first.SetParent(&list, false);  // now last
    button()._canvasRoots = {&root};
    button().UpdateCanvas();
    // No frame has run since the rows changed places, so the new position can only come from
    // UpdateCanvas. It is 100 for the second row plus 50 to this row's own middle, counted
    // downwards.
    EXPECT_EQ(firstRect.anchoredPosition.y, -150.0f);  // below the 100-high second row
}

}  // namespace
}  // namespace Zorvikon::Testing
