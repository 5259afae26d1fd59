// Screenshot requests are carried out at the Draw point and always answered truthfully.
#include "engine/screen_capture.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Asks for a picture in its per-frame call and moves the scene on in its late call, so the
// picture shows whether it was taken after the frame's work or before it.
class Photographer : public Component {
public:
    bool ask = false;
    int lateFrames = 0;
    std::vector<std::pair<std::string, bool>> answers;

protected:
    void OnFrame() override
    {
        if (!std::exchange(ask, false)) return;
        ScreenCapture::Of(engine()).Request("shot.png", ScreenCapture::Done::Owned(*this, [this](const fs::path& file, bool saved) {
            answers.emplace_back(file.string(), saved);
        }));
    }
    void OnLateFrame() override { ++lateFrames; }
};

class ScreenCaptureTest : public EngineTest {
protected:
    ScreenCapture& capture = ScreenCapture::Of(engine());
    std::vector<std::string> written;

    void RecordWrites(bool succeed)
    {
        capture.SetWriter([this, succeed](const fs::path& file) {
            written.push_back(file.string());
            return succeed;
        });
    }
};

TEST_F(ScreenCaptureTest, ARequestIsTakenAtTheDrawPointOfItsFrameAfterTheLateCalls)
{
    auto& photographer = engine().CreateObject("camera").AddComponent<Photographer>();
    int lateFramesSeen = -1;
    capture.SetWriter([&](const fs::path& file) {
        written.push_back(file.string());
        lateFramesSeen = photographer.lateFrames;
        return true;
    });
    Frames(2);
    photographer.ask = true;
    Frames(1);
    ASSERT_EQ(written, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(lateFramesSeen, 3);  // the asking frame's late call included
    EXPECT_EQ(photographer.answers, (std::vector<std::pair<std::string, bool>>{{"shot.png", true}}));
    EXPECT_EQ(capture.PendingCount(), 0u);
    Frames(2);
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(ScreenCaptureTest, FailuresAreLoggedAndAnsweredAsNotSaved)
{
    struct Case {
        const char* what;
        bool plugWriter;
        const char* error;
    };
    for (const Case& test : {Case{"no writer", false, "The screenshot a.png was not taken: nothing draws the screen in this run."},
                             Case{"writer fails", true, "The screenshot a.png was not saved."}}) {
        log.Clear();
        if (test.plugWriter) RecordWrites(false);
        else capture.SetWriter({});
        std::vector<bool> answers;
        capture.Request("a.png", [&](const fs::path&, bool saved) { answers.push_back(saved); });
        Frames(1);
        EXPECT_EQ(answers, (std::vector<bool>{false})) << test.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, test.error)) << test.what;
    }
}

TEST_F(ScreenCaptureTest, ARequestMadeWhileAnsweringWaitsForTheNextFrame)
{
    RecordWrites(true);
    capture.Request("first.png", [&](const fs::path&, bool) { capture.Request("second.png"); });
    Frames(1);
    EXPECT_EQ(written, (std::vector<std::string>{"first.png"}));
    EXPECT_EQ(capture.PendingCount(), 1u);
    Frames(1);
    EXPECT_EQ(written, (std::vector<std::string>{"first.png", "second.png"}));
}

TEST_F(ScreenCaptureTest, TheAnswerToADestroyedAskerIsDropped)
{
    RecordWrites(true);
    Object& asker = engine().CreateObject("asker");
    int answers = 0;
    // Asked after this frame's Draw point, answered at the next one's, when the asker is gone.
    engine().timers().AtEndOfFrame([&] {
        capture.Request("gone.png", ScreenCapture::Done::Owned(asker, [&](const fs::path&, bool) { ++answers; }));
        engine().Destroy(asker);
    });
    Frames(2);
    EXPECT_EQ(written, (std::vector<std::string>{"gone.png"}));
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
