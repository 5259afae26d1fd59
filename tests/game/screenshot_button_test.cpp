// The camera button of the game screen: the next numbered picture in the data folder's
// pictures, a banner saying where, and the pulse only after the picture.
#include "game/screenshot_button.h"

#include <fstream>

#include "engine/input/touch_input.h"
#include "engine/platform/platform_services.h"
#include "engine/screen_capture.h"
#include "engine/ui/rect_transform.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/panel_host.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"
#include "visuals/view_print_screen_button.h"

namespace Zorvikon::Glowpost {
namespace {

namespace fs = std::filesystem;

class ScreenshotButtonTest : public Testing::EngineTest {
protected:
    Testing::ScratchFolder data{"screenshot-button"};
    GlowpostScene scene = BuildGlowpostScene(engine());
    // Members are initialised in the order declared, so the scene is ready when the screen is
    // built from it.
    GlowpostScreen screen = BuildGlowpostScreen(engine(), scene);
    std::vector<bool> pulsingWhenTaken;

    ScreenshotButtonTest()
    {
        PlatformServices::Of(engine()).SetDataDirectory(data.path());
        ScreenCapture::Of(engine()).SetWriter([this](const fs::path& file) {
            pulsingWhenTaken.push_back(screen.screenshot->object().FindChild("Face Pulse") != nullptr);
            std::error_code ignored;
            // The error is dropped on purpose: if the folder cannot be made, opening the file
            // fails next and the writer returns false.
            fs::create_directories(file.parent_path(), ignored);
            return static_cast<bool>(std::ofstream(file) << "png");
        });
        Frames(1);
    }

    void PressCamera()
    {
        const glm::vec2 centre = screen.screenshot->GetComponent<RectTransform>()->ScreenRect().Center();
        TouchInput::Of(engine()).InjectDown(0, centre);
        TouchInput::Of(engine()).InjectUp(0, centre);
        Frames(1);
    }
};

TEST_F(ScreenshotButtonTest, EachPressSavesTheNextPictureAndSaysWhere)
{
    const fs::path pictures = data / "pictures";
    fs::create_directories(pictures);
    // Takes number 0, so the first press must save number 1 and leave this file as it is.
    std::ofstream(pictures / "screenshot_0.png") << "from an earlier run";
    PressCamera();
    EXPECT_TRUE(fs::exists(pictures / "screenshot_1.png"));
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "Picture saved");
    const Object* where = screen.panels->_layer->FindChild("Where");
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->GetComponent<Text>()->text, (pictures / "screenshot_1.png").string());
    EXPECT_NE(screen.screenshot->object().FindChild("Face Pulse"), nullptr);  // pulsing after the picture

    // Four frames of 0.25 make one second, enough for the first pulse to go; otherwise it would be
    // noted as present in the second picture.
    Frames(4, 0.25f);  // the pulse is over
    PressCamera();
    EXPECT_TRUE(fs::exists(pictures / "screenshot_2.png"));
    EXPECT_EQ(pulsingWhenTaken, (std::vector<bool>{false, false}));
    std::ifstream earlier(pictures / "screenshot_0.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "from an earlier run");
}

TEST_F(ScreenshotButtonTest, APictureThatCannotBeSavedSaysSo)
{
    // A plain file of that name keeps the folder from being created, so the writer cannot open its
    // path.
    std::ofstream(data / "pictures") << "a file where the folder should be";
    PressCamera();
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "The picture could not be saved");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The screenshot " + (data / "pictures" / "screenshot_0.png").string() + " was not saved."));
}

}  // namespace
}  // namespace Zorvikon::Glowpost
