// The window draws a frame only when it would look different: every change the renderer
// would show changes the fingerprint, and nothing else does.
#include "app/frame_fingerprint.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::App {
namespace {

// Builds a small scene of a sprite, a label and a video picture under one canvas, then compares
// fingerprints of its draw list taken at different moments. The constructor sets the scene up and
// runs one frame. The test then changes the components through the pointers kept here and calls
// Now() after each change.
class FrameFingerprintTest : public Testing::EngineTest {
protected:
    FrameFingerprintTest()
    {
        Object& root = engine().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Object& picture = engine().CreateObject("Picture", &root);
        rect = &picture.AddComponent<RectTransform>();
        image = &picture.AddComponent<Image>();
        image->sprite = "heart";
        Object& label = engine().CreateObject("Label", &root);
        label.AddComponent<RectTransform>();
        text = &label.AddComponent<Text>();
        text->text = "12";
        Object& video = engine().CreateObject("Video", &root);
        video.AddComponent<RectTransform>();
        video.AddComponent<RawImage>().texture = pixels;
        pixels->Resize(2, 2);
        Frames(1);
    }

    // The background stays white here, so two results can differ only through the draw list.
    std::uint64_t Now() const { return FrameFingerprint(Ui::DrawList(engine()), Color::White()); }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    // Initialised before the constructor body runs, which hands this buffer to the video picture.
    // Keeping the pointer lets a case repaint the buffer later.
    std::shared_ptr<PixelImage> pixels = std::make_shared<PixelImage>();
};

TEST_F(FrameFingerprintTest, EveryChangeOnScreenChangesItAndAFrameAgainDoesNot)
{
    const std::uint64_t before = Now();
    Frames(3);
    EXPECT_EQ(Now(), before) << "nothing moved";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes pile up, since none is undone. Hiding the picture comes last because changes to
    // a hidden image could no longer show.
    const Case cases[] = {
        {"a text", [this] { text->text = "13"; }},
        {"a text's size", [this] { text->fontSize += 2; }},
        {"a text's rim", [this] { text->outlineWidth = 3.0f; }},
        {"a sprite", [this] { image->sprite = "coin"; }},
        {"a fill", [this] {
             image->type = ImageType::Filled;
             image->SetFillAmount(0.5f);
         }},
        {"a colour", [this] { image->color.a = 0.5f; }},
        {"a place", [this] { rect->anchoredPosition.x += 1.0f; }},
        {"a scale", [this] { image->object().transform().SetLocalScale({1.1f, 1.0f, 1.0f}); }},
        {"a video's next frame", [this] {
             // The size stays 2 by 2, so only the new content, announced by Changed(), can make
             // the difference.
             pixels->Resize(2, 2)[0] = 200;
             pixels->Changed();
         }},
        {"a clip", [this] { image->object().AddComponent<RectMask>(); }},
        {"the screen", [this] { Screen::Of(engine()).SetSize(720.0f, 1280.0f); }},
        {"a picture gone", [this] { image->object().SetActive(false); }},
    };
    std::uint64_t last = before;
    for (const Case& test : cases) {
        test.change();
        const std::uint64_t now = Now();
        // Compared with the step before, not with the start, so each change has to count by
        // itself.
        EXPECT_NE(now, last) << test.what;
        last = now;
    }
    // The draw list is the one behind the last fingerprint, so only the background colour differs.
    EXPECT_NE(FrameFingerprint(Ui::DrawList(engine()), Color::Black()), last) << "the background";
}

}  // namespace
}  // namespace Zorvikon::App
