// The camera button with the drawing front-end's writer: a real PNG of the screen lands in
// the data folder's pictures, and a folder that cannot be written is said to have failed.
#include <gtest/gtest.h>

#include <fstream>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/screenshot.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/screen_capture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/panel_host.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"
#include "visuals/view_print_screen_button.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;

class CameraPicture : public ::testing::Test {
protected:
    // The folder and the log are members, so they are there before a session starts and outlive
    // it, as each test holds its session in a local variable.
    Testing::ScratchFolder dataDir{"glowpost-camera"};
    LogCapture log;

    std::unique_ptr<GameSession> Start()
    {
        auto session = std::make_unique<GameSession>(Testing::FreshGame(dataDir, 2));
        Screen::Of(session->engine()).SetSize(540.0f, 960.0f);
        // The writer keeps a plain pointer to the session. It stays valid when the unique_ptr is
        // returned, because only the ownership moves and not the session itself.
        ScreenCapture::Of(session->engine()).SetWriter([game = session.get()](const fs::path& file) {
            return SaveOffscreenImage(game->engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), game->Background(), nullptr, file);
        });
        Testing::IntoTheGame(*session);
        return session;
    }
    static void PressCamera(GameSession& session)
    {
        // The centre is taken from the button's place on the screen at that moment, so the press
        // follows the layout instead of fixed coordinates.
        const glm::vec2 centre = session.screen().screenshot->GetComponent<RectTransform>()->ScreenRect().Center();
        // Finger down and up are both injected before the single tick, so one frame has to be
        // enough for the whole press and for the picture to be written.
        TouchInput::Of(session.engine()).InjectDown(0, centre);
        TouchInput::Of(session.engine()).InjectUp(0, centre);
        session.Tick(1.0f / 60.0f);
    }
};

TEST_F(CameraPicture, ThePictureOfTheScreenLandsInThePicturesFolder)
{
    const std::unique_ptr<GameSession> session = Start();
    PressCamera(*session);
    const fs::path file = dataDir / "pictures" / "screenshot_0.png";
    const Testing::Picture picture(file);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_EQ(picture.surface->w, 540);
    EXPECT_EQ(picture.surface->h, 960);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Screenshot saved to " + file.string()));
    EXPECT_EQ(session->screen().panels->ShownPopupTitle(), "Picture saved");
}

TEST_F(CameraPicture, AFolderThatCannotBeWrittenIsSaidToHaveFailed)
{
    // A plain file takes the name the folder needs, so the folder cannot be made. The temporary
    // stream closes at the end of the statement, so the file is on disk before the session starts.
    std::ofstream(dataDir / "pictures") << "in the way";
    const std::unique_ptr<GameSession> session = Start();
    PressCamera(*session);
    const fs::path file = dataDir / "pictures" / "screenshot_0.png";
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Could not write the screenshot " + file.string()), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The screenshot " + file.string() + " was not saved."));
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "Screenshot saved"), 0u);
    EXPECT_EQ(session->screen().panels->ShownPopupTitle(), "The picture could not be saved");
}

}  // namespace
}  // namespace Zorvikon::App
